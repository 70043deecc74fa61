/*
 * Checks the yes or no answer on whether a registration falls within weekday morning hours, with
 * moments on both sides of each limit.
 */
#include "text/InHoursWindow.h"

#include <gtest/gtest.h>

TEST(InHoursWindow, IsWeekdaysStrictlyBetweenSevenAndOne)
{
    // 1 March 2024 is a Friday, 4 March a Monday.
    const struct {
        const char *registered;
        bool inHours;
    } cases[] = {
        {"2024-03-01 06:59:59", false}, {"2024-03-01 07:00:00", false}, {"2024-03-01 07:00:01", true},
        {"2024-03-01 07:01:00", true},  {"2024-03-01 12:59:00", true},  {"2024-03-01 12:59:59", true},
        {"2024-03-01 13:00:00", false}, {"2024-03-01 13:01:00", false}, {"2024-03-04 09:00:00", true},
        {"2024-03-04 00:00:00", false}, {"2024-03-02 09:00:00", false}, {"2024-03-03 09:00:00", false},
        {"2024-03-03 12:59:00", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.registered);
        const QDateTime registered =
            QDateTime::fromString(QString::fromLatin1(c.registered), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ASSERT_TRUE(registered.isValid());
        EXPECT_EQ(InHoursWindow(registered), c.inHours);
    }
    // A null time has no weekday or hour and counts as outside.
    EXPECT_FALSE(InHoursWindow(QDateTime()));
}
