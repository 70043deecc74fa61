/*
 * Turns the request's day numbers into dates, all in the month of the period's first day;
 * duplicates are kept.
 */
#include "modules/ffs/HolidayDays.h"

#include "text/DateText.h"
#include "text/Failure.h"

#include <QRegularExpression>

QList<QDate> HolidayDays(const QString &tglAwal, const QString &tglLibur)
{
    if (tglLibur.isEmpty())
        return {};
    const QDate first = DateOfText(tglAwal);
    static const QRegularExpression dayNumber(QStringLiteral("^[0-9]{1,2}$"));
    QList<QDate> days;
    for (const QString &item : tglLibur.split(u',')) {
        // Day 0 is never valid, so an item that is not one or two digits fails the same check as
        // "31" in April.
        const QDate day(first.year(), first.month(), dayNumber.match(item).hasMatch() ? item.toInt() : 0);
        if (!day.isValid())
            throw Failure(QStringLiteral("holiday \"%1\" is no day of %2").arg(item, first.toString(u"yyyy-MM")));
        days << day;
    }
    return days;
}
