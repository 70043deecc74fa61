#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The times of a period that count for fee-for-service pay, as ranges of the service
// time. A range holds every moment from its start to its end, both included; its bounds
// are minutes ("06:59", "23:59"), so a service at 06:59:00 counts and one at 06:59:30
// does not.
struct ServiceWindow {
    QDateTime start;
    QDateTime end;

    bool operator==(const ServiceWindow &) const = default;
};

namespace ServiceWindowList {

enum class DayRule {
    // Weekends whole; weekdays the night to 06:59 and the evening from 15:30 (Friday
    // 16:00), the evenings of the fixed period's weekdays from 14:00.
    OffHoursWithFixedPeriod,
    // The same without the fixed period.
    OffHours,
    // Every day whole.
    WholeDays,
    // Saturdays and Sundays whole, no other day.
    WeekendsOnly,
};

// The weekdays from 2018-05-17 to 2018-06-14 whose evenings start at 14:00.
struct FixedPeriod {
    static QDate first() { return QDate(2018, 5, 17); }
    static QDate last() { return QDate(2018, 6, 14); }
};

// The ranges of the days from the start's day to the end's day by the rule, in day
// order (none when the end is before the start), then a whole day for each holiday in
// its order. A period longer than a signed 16-bit count of days raises a Failure.
QList<ServiceWindow> of(const QDate &first, const QDate &last, DayRule rule, const QList<QDate> &holidays);

// The ranges of one day by the rule.
QList<ServiceWindow> ofDay(const QDate &day, DayRule rule);

// The whole day's range.
ServiceWindow wholeDay(const QDate &day);

} // namespace ServiceWindowList
