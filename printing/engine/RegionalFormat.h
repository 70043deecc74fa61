#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>

// The workstation's regional settings as the report formats use them: the grouping and
// decimal marks of number patterns, the short month names of "MMM" and the full ones of the titles that
// name the month in the workstation's language, the time separator. They follow
// QLocale::system() unless a test pins a locale of its own.
class RegionalFormat {
public:
    static QLocale locale();
    static void pin(const QLocale &locale);
    static void unpin();

    static QChar groupSeparator();
    static QChar decimalSeparator();
    static QString shortMonthName(int month);
    static QString monthName(int month);
    // "dd MMMM yyyy" with the full month name of the workstation's language ("08 Maret 2024" on an
    // Indonesian workstation, "08 March 2024" on an English one); the documents' own "MMMM" stays
    // Indonesian whatever the workstation.
    static QString dayMonthYear(const QDate &date);
    // "MMMM yyyy" the same way: "Desember 2024" on an Indonesian workstation.
    static QString monthAndYear(const QDate &date);
    // A date in the workstation's short date form with a four-digit year ("21/07/2016" on an
    // Indonesian workstation): a hospital workstation is set to write four digits, where the
    // locale's own form keeps two.
    static QString shortDate(const QDate &date);
    // The mark between hour and minute in the workstation's short time format.
    static QChar timeSeparator();
};
