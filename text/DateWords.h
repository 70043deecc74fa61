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

// "05 Maret 2025": the day of the month in two digits, the month name and the year in four
// digits. An invalid date, or a text that is no date, raises a Failure.
QString DateInWords(const QDate &date);
QString DateInWords(const QString &dateText);

// The weekday name, ", " and the date in words: "Minggu, 05 Januari 2025".
QString WeekdayAndDate(const QString &dateText);

// The days a training runs, from two date texts: the start date in words when both are the
// same day; otherwise the start, " s.d. " and the end date in words, where the start leaves
// out what it shares with the end, from the year on ("03 s.d. 05 Maret 2025", "28 Maret s.d.
// 02 April 2025", "31 Desember 2026 s.d. 01 Januari 2027"). An empty end text has no end day
// ("09 s.d. Juni 2025"); a start that is no date raises a Failure.
QString DayRangeInWords(const QString &startText, const QString &endText);
