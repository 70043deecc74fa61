#include "text/Failure.h"
#include "text/Val.h"

#include <gtest/gtest.h>

TEST(Val, ReadsTheNumberAtTheStartOfTheText)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"2", 2},           {"2.5", 2.5},      {"1 2", 12},        {" \t1\n2 ", 12},   {"-3", -3},
        {"+4", 4},          {".5", 0.5},       {"1.2.3", 1.2},     {"12abc", 12},      {"abc", 0},
        {"", 0},            {"1e3", 1000},     {"1D2", 100},       {"2.5E-1", 0.25},   {"1 e 2", 100},
        {"3e", 3},          {"3e+", 3},        {"&H1F", 31},       {"&hff", 255},      {"&O17", 15},
        {"&O19", 1},        {"&HZ", 0},        {"1,5", 1},         {"- 7", -7},        {"40000", 40000},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(row.text)), row.value);
    }
}

TEST(Val, RoundsToA16BitWholeNumberHalfToEven)
{
    const struct {
        double value;
        qint16 whole;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {0.5, 0}, {32767, 32767}, {-32768, -32768}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(WholeNumber16(row.value), row.whole);
    }
    for (double outside : {32767.5, 32768.0, -32769.0, 40000.0}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(WholeNumber16(outside), Failure);
    }
}
