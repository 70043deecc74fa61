#include "text/LabelRows.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(LabelRows, QtyGivesOneToMaxRowsRoundingHalvesToEven)
{
    const struct {
        const char *qty;
        int rows;
    } cases[] = {
        {"3", 3},        {"", 1},         {"0", 1},         {"1", 1},          {"-2", 1},
        {"abc", 1},      {"2.5", 3},      {"1.5", 1},       {"3.5", 3},        {"4.5", 5},
        {" 7 x", 7},     {"32767", 32767}, {"-32767", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        EXPECT_EQ(LabelRows::fromQty(QString::fromLatin1(c.qty)), c.rows);
    }
}

TEST(LabelRows, ACountBeyondSixteenBitsFailsAsAnOverflow)
{
    for (const char *qty : {"32768", "40000", "-32768", "1e9"}) {
        SCOPED_TRACE(qty);
        try {
            LabelRows::fromQty(QString::fromLatin1(qty));
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.number(), 6);
        }
    }
}

TEST(LabelRows, MealLabelSetsCountOnlyTheCopiesBeyondTheFirstInSixteenBits)
{
    const struct {
        const char *qty;
        int sets;
    } cases[] = {
        {"3", 3}, {"", 1}, {"0", 1}, {"1", 1}, {"-5", 1}, {"x", 1}, {"2.5", 3}, {"3.5", 3}, {"32767", 32767},
        {"32768", 32768},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        EXPECT_EQ(LabelRows::setsFromQty(QString::fromLatin1(c.qty)), c.sets);
    }
    for (const char *qty : {"32769", "-32768", "1e9"}) {
        SCOPED_TRACE(qty);
        try {
            LabelRows::setsFromQty(QString::fromLatin1(qty));
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.number(), 6);
        }
    }
}
