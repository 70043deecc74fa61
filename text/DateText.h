#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The date of a date or date-time text as the database and the web application write
// them (year first: "2024-03-08", "2024/03/08", ISO date-times) or as the workstation
// writes them (day first with four year digits: "08/03/2024", "8-3-2024"), optionally
// followed by a time of day. A text that is no date raises a Failure.
QDate DateOfText(const QString &dateText);

// The same text's date with its time of day; a date without a time is taken at 00:00.
QDateTime DateTimeOfText(const QString &dateText);
