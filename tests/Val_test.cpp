/*
 * Checks the path from typed text to a whole number: Val reads the number at the start of a text
 * and gives 0 when there is none, then WholeNumber16 or WholeNumber32 rounds it, halves to the
 * even neighbour, and throws Failure when the result is out of range.
 */
#include "text/Failure.h"
#include "text/Val.h"

#include <gtest/gtest.h>
#include <limits>

TEST(Val, ReadsTheNumberAtTheStartOfTheText)
{
    // Blanks, tabs and line breaks are skipped even between digits, so "1 2" is 12. Reading stops
    // at the first character that does not fit: "1,5" is 1 and "&O19" is 1, as 9 is no octal
    // digit. D marks an exponent as E does, and an exponent without digits is ignored.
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
    // The range is checked on the rounded number: 32767.5 rounds to the even 32768, which no
    // longer fits.
    for (double outside : {32767.5, 32768.0, -32769.0, 40000.0}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(WholeNumber16(outside), Failure);
    }
}

// Runs both steps together: "5D-1" is read as 0.5 and rounds to 0, while ".6" rounds to 1.
TEST(Val, CopiesAreTheNumberReadRoundedToA16BitWholeNumber)
{
    const struct {
        const char *value;
        int copies;
    } cases[] = {
        {"1", 1}, {"2.5", 2}, {"3.5", 4}, {"-0.5", 0}, {" 1 0 ", 10}, {"\t+3", 3}, {"1.2.3", 1},
        {"4e1", 40}, {"5D-1", 0}, {"12abc", 12}, {"abc", 0}, {"", 0}, {".6", 1},
        {"&H7FFF", 32767}, {"&hff", 255}, {"&O17", 15}, {"&O8", 0}, {"-32768", -32768},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(WholeNumber16(Val(QString::fromLatin1(c.value))), c.copies);
    }
    // "&H8000" is read as 32768 and does not wrap round to -32768, so it is out of range.
    for (const char *outside : {"32768", "-32769", "1e10", "&H8000"})
        EXPECT_THROW(WholeNumber16(Val(QString::fromLatin1(outside))), Failure) << outside;
    // Past the range of a double, whatever its spelling, is past every whole number's.
    const QString fourHundredDigits = QStringLiteral("1") + QString(400, u'0');
    for (const QString &outside : {QStringLiteral("1e400"), QStringLiteral("-1e400"), QStringLiteral("1D999"),
                                   QStringLiteral("9.9e308"), QStringLiteral(" 1 e 4 0 0"), fourHundredDigits}) {
        // Either of the two calls may be the one that throws; the test holds them only to failing
        // together.
        EXPECT_THROW(WholeNumber16(Val(outside)), Failure) << outside.left(20).toStdString();
        EXPECT_THROW(WholeNumber32(Val(outside)), Failure) << outside.left(20).toStdString();
    }
    // Too small to tell from 0 is 0.
    EXPECT_EQ(WholeNumber16(Val(QStringLiteral("1e-400"))), 0);
}

TEST(Val, WholeNumber32RoundsHalvesToEvenWithinThe32BitRange)
{
    const struct {
        double value;
        qint32 whole;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {32768, 32768}, {2147483647, 2147483647},
                 {-2147483648.0, std::numeric_limits<qint32>::min()}, {2147483647.4, 2147483647}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(WholeNumber32(row.value), row.whole);
    }
    // 2147483647.4 above still rounds down into the range; 2147483647.5 rounds to the even
    // 2147483648 and fails.
    for (double outside : {2147483647.5, 2147483648.0, -2147483649.0, 1e12}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(WholeNumber32(outside), Failure);
    }
}
