// The fee-for-service rules on their own: which times of a period count, the holidays a
// request names and the fee component it chooses.
#include "modules/ffs/FeeAmount.h"
#include "modules/ffs/HolidayDays.h"
#include "modules/ffs/ServiceWindowList.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

namespace {

using ServiceWindowList::DayRule;

// A day's ranges as "start - end" texts, both ends in the range.
QStringList rangesOf(const QList<ServiceWindow> &windows)
{
    QStringList ranges;
    for (const ServiceWindow &window : windows)
        ranges << window.start.toString(u"yyyy-MM-dd HH:mm:ss") + QStringLiteral(" - ")
                      + window.end.toString(u"yyyy-MM-dd HH:mm:ss");
    return ranges;
}

// The night to 06:59:00 and the evening from its start to 23:59:00: a service in the
// rest of a last minute (06:59:30) is outside.
QStringList offHours(const char *day, const char *evening)
{
    return {QStringLiteral("%1 00:00:00 - %1 06:59:00").arg(QLatin1String(day)),
            QStringLiteral("%1 %2:00 - %1 23:59:00").arg(QLatin1String(day), QLatin1String(evening))};
}

QStringList whole(const char *day)
{
    return {QStringLiteral("%1 00:00:00 - %1 23:59:00").arg(QLatin1String(day))};
}

} // namespace

TEST(FeeForServiceRules, EachDayCountsByItsWeekdayAndTheFixedPeriod)
{
    const struct {
        const char *day;
        DayRule rule;
        QStringList ranges;
    } cases[] = {
        // Wednesday before the fixed period: the night and from 15:30, each to its last
        // minute.
        {"2018-05-16", DayRule::OffHoursWithFixedPeriod, offHours("2018-05-16", "15:30")},
        // The fixed period's first and last days, a Friday in it, a Friday after it.
        {"2018-05-17", DayRule::OffHoursWithFixedPeriod, offHours("2018-05-17", "14:00")},
        {"2018-06-14", DayRule::OffHoursWithFixedPeriod, offHours("2018-06-14", "14:00")},
        {"2018-06-01", DayRule::OffHoursWithFixedPeriod, offHours("2018-06-01", "14:00")},
        {"2018-06-15", DayRule::OffHoursWithFixedPeriod, offHours("2018-06-15", "16:00")},
        // Without the fixed period its days keep their own evenings.
        {"2018-05-17", DayRule::OffHours, offHours("2018-05-17", "15:30")},
        {"2018-06-01", DayRule::OffHours, offHours("2018-06-01", "16:00")},
        // Weekends are whole, in the fixed period as outside it; whole days are whole.
        {"2018-05-19", DayRule::OffHoursWithFixedPeriod, whole("2018-05-19")},
        {"2018-05-20", DayRule::OffHours, whole("2018-05-20")},
        {"2024-03-04", DayRule::WholeDays, whole("2024-03-04")},
        // Weekends only: a Saturday and a Sunday whole, a Friday and a Monday not at all.
        {"2018-05-19", DayRule::WeekendsOnly, whole("2018-05-19")},
        {"2018-05-20", DayRule::WeekendsOnly, whole("2018-05-20")},
        {"2018-05-18", DayRule::WeekendsOnly, {}},
        {"2018-05-21", DayRule::WeekendsOnly, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(rangesOf(ServiceWindowList::ofDay(QDate::fromString(QLatin1String(c.day), Qt::ISODate), c.rule)),
                  c.ranges);
    }
}

TEST(FeeForServiceRules, APeriodListsItsDaysInOrderAndThenTheHolidaysWhole)
{
    const QDate friday(2018, 6, 15);
    const QDate monday(2018, 6, 18);
    const QList<ServiceWindow> period = ServiceWindowList::of(friday, monday, DayRule::OffHours, {});
    ASSERT_EQ(period.size(), 6);
    EXPECT_EQ(period[0].start, QDateTime(friday, QTime(0, 0)));
    EXPECT_EQ(period[2], ServiceWindowList::wholeDay(QDate(2018, 6, 16)));
    EXPECT_EQ(period[5].start, QDateTime(monday, QTime(15, 30)));

    // Holidays follow the days, in the request's order, also outside the period; a period
    // that ends before it starts lists only them.
    const QList<QDate> holidays = {QDate(2018, 6, 3), QDate(2018, 6, 1)};
    const QList<ServiceWindow> withHolidays = ServiceWindowList::of(friday, monday, DayRule::OffHours, holidays);
    ASSERT_EQ(withHolidays.size(), 8);
    EXPECT_EQ(withHolidays[6], ServiceWindowList::wholeDay(holidays[0]));
    EXPECT_EQ(withHolidays[7], ServiceWindowList::wholeDay(holidays[1]));
    EXPECT_TRUE(ServiceWindowList::of(monday, friday, DayRule::OffHours, {}).isEmpty());
    const QList<ServiceWindow> holidaysAlone = {ServiceWindowList::wholeDay(holidays[0]),
                                                ServiceWindowList::wholeDay(holidays[1])};
    EXPECT_EQ(ServiceWindowList::of(monday, friday, DayRule::OffHours, holidays), holidaysAlone);
    EXPECT_THROW(ServiceWindowList::of(QDate(1900, 1, 1), QDate(2018, 1, 1), DayRule::WholeDays, {}), Failure);
}

TEST(FeeForServiceRules, HolidaysAreDaysOfTheStartMonth)
{
    const struct {
        const char *start;
        const char *items;
        QList<QDate> days;
    } cases[] = {
        {"2018-05-01", "", {}},
        {"2018-05-01", "17", {QDate(2018, 5, 17)}},
        {"2018-05-28 08:00:00", "3,31,01", {QDate(2018, 5, 3), QDate(2018, 5, 31), QDate(2018, 5, 1)}},
        {"2024-02-10", "29", {QDate(2024, 2, 29)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.items);
        EXPECT_EQ(HolidayDays(QLatin1String(c.start), QLatin1String(c.items)), c.days);
    }
    for (const char *items : {"31", "3,", " 3", "3;4", "0", "x", "-1", "123"}) {
        SCOPED_TRACE(items);
        EXPECT_THROW(HolidayDays(QStringLiteral("2018-06-01"), QLatin1String(items)), Failure);
    }
}

TEST(FeeForServiceRules, TheRoleNumberChoosesTheComponentAndTitle)
{
    const struct {
        const char *idJasa;
        int component;
        const char *title;
    } cases[] = {
        {"1", 35, "Jasa Medis"},
        {" 1", 35, "Jasa Medis"},
        {"01", 35, "Jasa Medis"},
        {"2", 21, "Jasa Dr Anestesi"},
        {"3", 22, "Jasa Asisten Spesialis"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idJasa);
        const std::optional<FeeAmount::Choice> choice = FeeAmount::choiceOf(QLatin1String(c.idJasa));
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->component, c.component);
        EXPECT_EQ(choice->title, QLatin1String(c.title));
    }
    for (const char *other : {"", "4", "0", "1.5", "x"})
        EXPECT_FALSE(FeeAmount::choiceOf(QLatin1String(other))) << other;
}
