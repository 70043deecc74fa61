/*
 * Puts date phrases together from two name tables and QDate's own digits. The overloads that take
 * text parse it with DateOfText and pass the result to those that take a QDate, so the parsing
 * rules stay in one place. A missing weekday or date in words is a Failure, while a missing month
 * name is an empty string.
 */
#include "text/DateWords.h"

#include "text/DateText.h"
#include "text/Failure.h"

#include <QStringList>

namespace {

// Qt numbers the weekdays from Monday as 1; the names run Sunday first.
const QStringList DayNames = {
    QStringLiteral("Minggu"), QStringLiteral("Senin"), QStringLiteral("Selasa"), QStringLiteral("Rabu"),
    QStringLiteral("Kamis"),  QStringLiteral("Jumat"), QStringLiteral("Sabtu"),
};

// In calendar order, since MonthName takes month - 1 as the index.
const QStringList MonthNames = {
    QStringLiteral("Januari"), QStringLiteral("Februari"), QStringLiteral("Maret"),    QStringLiteral("April"),
    QStringLiteral("Mei"),     QStringLiteral("Juni"),     QStringLiteral("Juli"),     QStringLiteral("Agustus"),
    QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Desember"),
};

} // namespace

QString DayName(const QString &dateText)
{
    return DayName(DateOfText(dateText));
}

QString DayName(const QDate &date)
{
    if (!date.isValid())
        throw Failure(QStringLiteral("an invalid date has no weekday"));
    // Sunday is 7 in Qt and 7 % 7 gives index 0, "Minggu"; Monday to Saturday keep 1 to 6.
    return DayNames.at(date.dayOfWeek() % 7);
}

QString MonthName(const QDate &date)
{
    return date.isValid() ? MonthName(date.month()) : QString();
}

QString MonthName(int month)
{
    return month >= 1 && month <= 12 ? MonthNames.at(month - 1) : QString();
}

QString DateInWords(const QDate &date)
{
    // Checked here because MonthName answers an invalid date with "", which would leave a gap in
    // the phrase without any error.
    if (!date.isValid())
        throw Failure(QStringLiteral("an invalid date has no words"));
    return date.toString(QStringLiteral("dd")) + u' ' + MonthName(date) + u' ' + date.toString(QStringLiteral("yyyy"));
}

QString DateInWords(const QString &dateText)
{
    return DateInWords(DateOfText(dateText));
}

QString WeekdayAndDate(const QString &dateText)
{
    const QDate date = DateOfText(dateText);
    return DayName(date) + QStringLiteral(", ") + DateInWords(date);
}

QString DayRangeInWords(const QString &startText, const QString &endText)
{
    // The start is parsed before the end is looked at, so a bad start fails even when there is no
    // end.
    const QDate start = DateOfText(startText);
    const QString startDay = start.toString(QStringLiteral("dd"));
    const QString monthAndYear = MonthName(start) + u' ' + start.toString(QStringLiteral("yyyy"));
    // Only a text of length zero counts as no end; one of blanks goes on to DateOfText and fails.
    if (endText.isEmpty())
        return startDay + QStringLiteral(" s.d. ") + monthAndYear;
    const QDate end = DateOfText(endText);
    if (end == start)
        return DateInWords(start);
    const QString endWords = DateInWords(end);
    if (end.year() != start.year())
        return DateInWords(start) + QStringLiteral(" s.d. ") + endWords;
    // One year: it stands once, at the end; a month stands after each day it is not the other's.
    const QString startWords = end.month() == start.month() ? startDay : startDay + u' ' + MonthName(start);
    return startWords + QStringLiteral(" s.d. ") + endWords;
}
