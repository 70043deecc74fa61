#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The workstation's regional settings as the report formats use them: the grouping and
// decimal marks of number patterns and the short month names of "MMM", the time separator. They follow
// QLocale::system() unless a test pins a locale of its own.
class RegionalFormat {
public:
    static QLocale locale();
    static void pin(const QLocale &locale);
    static void unpin();

    static QChar groupSeparator();
    static QChar decimalSeparator();
    static QString shortMonthName(int month);
    // The mark between hour and minute in the workstation's short time format.
    static QChar timeSeparator();
};
