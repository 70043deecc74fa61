#include "modules/pendapatan/RegistrationHours.h"

#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

// Each registration time, asked of the database, falls in the one set it belongs to.
TEST(RegistrationHours, EveryTimeFallsInExactlyOneSet)
{
    TestDatabase database;
    const QString moment = QStringLiteral("t.moment");
    const QString sql = QStringLiteral("SELECT CASE WHEN %1 AND %2 THEN 'both' WHEN %1 THEN 'in' WHEN %2 THEN 'off'"
                                       " ELSE 'none' END FROM (SELECT timestamp '%3' AS moment) t")
                            .arg(RegistrationHours::inHours(moment), RegistrationHours::offHours(moment));
    // 6 March 2024 is a Wednesday, the 9th a Saturday, the 10th a Sunday, the 11th a Monday.
    const struct {
        const char *registered;
        const char *set;
    } cases[] = {
        {"2024-03-06 06:59:59", "off"}, {"2024-03-06 07:00:00", "in"}, {"2024-03-06 12:59:59", "in"},
        {"2024-03-06 13:00:00", "off"}, {"2024-03-06 23:00:00", "off"}, {"2024-03-06 00:00:00", "off"},
        {"2024-03-08 12:30:00", "in"},  {"2024-03-09 03:00:00", "in"},  {"2024-03-09 13:00:00", "in"},
        {"2024-03-10 23:59:59", "in"},  {"2024-03-11 06:59:00", "off"}, {"2024-03-11 07:00:00", "in"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.registered);
        const QVariantList set = database.column(sql.arg(QLatin1String(c.registered)));
        ASSERT_EQ(set.size(), 1);
        EXPECT_EQ(set.first().toString().toStdString(), c.set);
    }
}
