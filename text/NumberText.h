#pragma once

#include <QString>

#include <optional>

// The number a request value holds where a document compares it with a number (a
// department code): blanks around it are allowed, digits and marks as the workstation
// writes them. Nothing for an empty text or one that is no number.
std::optional<double> NumberOfText(const QString &text);
