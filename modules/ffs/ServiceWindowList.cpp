/*
 * Expands a period into time ranges: of asks ofDay for each day in turn, which answers with a
 * whole day, with nothing, or with a night and an evening range, and then appends the holidays.
 * Ranges are neither merged nor checked for overlap, so a holiday inside the period adds its whole
 * day beside that day's own ranges.
 */
#include "modules/ffs/ServiceWindowList.h"

#include "text/Failure.h"

#include <limits>

namespace ServiceWindowList {

namespace {

QDateTime at(const QDate &day, int hour, int minute)
{
    return QDateTime(day, QTime(hour, minute));
}

bool inFixedPeriod(const QDate &day)
{
    return day >= FixedPeriod::first() && day <= FixedPeriod::last();
}

QTime eveningStart(const QDate &day, DayRule rule)
{
    // Tested before the Friday rule, so a Friday inside the fixed period starts at 14:00 and not
    // at 16:00.
    if (rule == DayRule::OffHoursWithFixedPeriod && inFixedPeriod(day))
        return QTime(14, 0);
    return day.dayOfWeek() == Qt::Friday ? QTime(16, 0) : QTime(15, 30);
}

} // namespace

ServiceWindow wholeDay(const QDate &day)
{
    return {at(day, 0, 0), at(day, 23, 59)};
}

QList<ServiceWindow> ofDay(const QDate &day, DayRule rule)
{
    const bool weekend = day.dayOfWeek() == Qt::Saturday || day.dayOfWeek() == Qt::Sunday;
    if (rule == DayRule::WholeDays || weekend)
        return {wholeDay(day)};
    if (rule == DayRule::WeekendsOnly)
        return {};
    const QTime evening = eveningStart(day, rule);
    return {{at(day, 0, 0), at(day, 6, 59)},
            {QDateTime(day, evening), at(day, 23, 59)}};
}

QList<ServiceWindow> of(const QDate &first, const QDate &last, DayRule rule, const QList<QDate> &holidays)
{
    // Both ends count: equal dates give 0 and one pass of the loop below, a last day before the
    // first gives a negative number and no pass.
    const qint64 days = first.daysTo(last);
    if (days > std::numeric_limits<qint16>::max() || days < std::numeric_limits<qint16>::min())
        throw Failure(QStringLiteral("a period of %1 days is too long").arg(days));
    QList<ServiceWindow> windows;
    for (qint64 i = 0; i <= days; ++i)
        windows << ofDay(first.addDays(i), rule);
    for (const QDate &holiday : holidays)
        windows << wholeDay(holiday);
    return windows;
}

} // namespace ServiceWindowList
