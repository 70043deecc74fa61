#pragma once

#include "text/JNode.h"

#include <QString>
#include <optional>

// The answer of an endpoint: {"Status": status} followed by {"by": author tag} when
// the key names its author.
JNode StatusAnswer(const QString &status, const std::optional<QString> &by = std::nullopt);
