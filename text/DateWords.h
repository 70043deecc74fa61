#pragma once

#include <QDate>
#include <QString>

// Indonesian day and month names from our own tables, whatever the workstation's locale.

// The weekday name of a date text, year first ("2024-03-08", "2024/03/08") or day
// first with four year digits ("08/03/2024", "8-3-2024"), optionally followed by a
// time of day. A text that is no date raises a Failure.
QString DayName(const QString &dateText);
QString DayName(const QDate &date);

// "Januari" to "Desember"; "" for an invalid date or a month outside 1 to 12.
QString MonthName(const QDate &date);
QString MonthName(int month);
