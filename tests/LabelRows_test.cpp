/*
 * Checks how a quantity's text becomes a number of label rows. Text that starts with no number,
 * zero and negative numbers give one row, and a count outside sixteen bits throws a Failure
 * numbered 6. The last test sends quantities through MealLabelQuery too, whose first bound value
 * must equal what LabelRows::fromQty gives.
 */
#include "modules/gizi/MealLabelQuery.h"
#include "text/LabelRows.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(LabelRows, QtyGivesOneToMaxRowsRoundingHalvesToEven)
{
    // The halves fit rounding to even after one is taken off, with the one added back: 2.5 becomes
    // 1.5, rounds to 2 and gives 3, while 3.5 becomes 2.5, rounds to 2 and gives 3.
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
    // -32768 fails although -32767 still gives one row, so the range is checked before small
    // counts are raised to one.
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

// The meal labels are held to the patient labels' bound: the count is the query's first value.
TEST(LabelRows, MealLabelSetsAreBoundAsThePatientLabelsRows)
{
    for (const char *qty : {"3", "", "x", "2.5", "32767"}) {
        SCOPED_TRACE(qty);
        EXPECT_EQ(MealLabelQuery::of(QStringLiteral("'g1'"), QString::fromLatin1(qty)).values.first().toInt(),
                  LabelRows::fromQty(QString::fromLatin1(qty)));
    }
    for (const char *qty : {"32768", "32769", "-32768", "1e9"}) {
        SCOPED_TRACE(qty);
        try {
            MealLabelQuery::of(QStringLiteral("'g1'"), QString::fromLatin1(qty));
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.number(), 6);
        }
    }
}
