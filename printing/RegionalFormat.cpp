/*
 * Supplies number separators and month names from one locale: the pinned one while there is one,
 * otherwise the system's, asked for at each call. Pinning changes the result for the whole
 * program.
 */
#include "printing/RegionalFormat.h"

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
    // Callers get a single character, so only the first of a longer mark is used.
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
