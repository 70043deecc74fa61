/*
 * Supplies separators, month names and date texts from one locale: the pinned one, or the system's
 * while none is pinned. The pin is shared by the whole process, so it changes the result for each
 * caller until unpin.
 */
#include "printing/engine/RegionalFormat.h"

#include <QRegularExpression>

#include <optional>

namespace {
std::optional<QLocale> &pinnedLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}
} // namespace

QLocale RegionalFormat::locale()
{
    return pinnedLocale().value_or(QLocale::system());
}

void RegionalFormat::pin(const QLocale &locale)
{
    pinnedLocale() = locale;
}

void RegionalFormat::unpin()
{
    pinnedLocale().reset();
}

QChar RegionalFormat::groupSeparator()
{
    const QString mark = locale().groupSeparator();
    // A locale may give its mark as a longer string or none; only the first character is used,
    // with a comma as fallback.
    return mark.isEmpty() ? QChar(',') : mark.front();
}

QChar RegionalFormat::decimalSeparator()
{
    const QString mark = locale().decimalPoint();
    return mark.isEmpty() ? QChar('.') : mark.front();
}

QString RegionalFormat::shortMonthName(int month)
{
    return locale().monthName(month, QLocale::ShortFormat);
}

QString RegionalFormat::monthName(int month)
{
    return locale().monthName(month, QLocale::LongFormat);
}

QString RegionalFormat::dayMonthYear(const QDate &date)
{
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(monthName(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString RegionalFormat::monthAndYear(const QDate &date)
{
    return monthName(date.month()) + u' ' + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString RegionalFormat::shortDate(const QDate &date)
{
    // Matches exactly two y's, so "dd/MM/yy" becomes "dd/MM/yyyy" while a format that already has
    // four stays as it is.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    const QString format = locale().dateFormat(QLocale::ShortFormat).replace(twoDigitYear, QStringLiteral("yyyy"));
    return locale().toString(date, format);
}

QChar RegionalFormat::timeSeparator()
{
    const QString format = locale().timeFormat(QLocale::ShortFormat);
    // Takes the single character between hours and minutes: "HH.mm" gives a point. Quotes, spaces
    // and letters of the pattern itself do not count, and without a match a colon is used.
    static const QRegularExpression afterHour(QStringLiteral("[Hh]+([^Hhm'\\s])m"));
    const auto match = afterHour.match(format);
    return match.hasMatch() ? match.captured(1).front() : QLatin1Char(':');
}
