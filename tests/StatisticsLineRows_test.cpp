#include "modules/rekammedis/StatisticsLineRows.h"

#include <gtest/gtest.h>

namespace {

// The rows first..last, as the forms list the rows their lines fill.
QList<int> run(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

QList<int> runs(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> rows;
    for (const auto &[first, last] : ranges)
        rows << run(first, last);
    return rows;
}

const QList<SkippedRows> LaboratorySkips{{24, 1}, {31, 1}, {35, 1}, {40, 1}, {50, 3}, {66, 1},
                                         {75, 2}, {98, 5}, {108, 1}, {118, 1}, {135, 1}, {148, 4},
                                         {161, 1}, {168, 1}, {178, 1}, {199, 3}, {214, 1}};

} // namespace

TEST(StatisticsLineRows, LinesFillTheirRowsPastTheSkippedOnes)
{
    const struct {
        const char *what;
        int lines;
        int firstRow;
        QList<SkippedRows> skips;
        QList<int> rows;
    } cases[] = {
        {"no lines", 0, 15, {{24, 1}}, {}},
        {"no skips", 4, 13, {}, run(13, 16)},
        {"radiology, 15 lines", 15, 15, {{24, 1}, {27, 1}, {31, 1}}, runs({{15, 23}, {25, 26}, {28, 30}, {32, 32}})},
        {"rehabilitation block one, 21 lines", 21, 13, {{23, 1}, {30, 1}}, runs({{13, 22}, {24, 29}, {31, 35}})},
        {"rehabilitation block two, 12 lines", 12, 12, {{16, 1}, {21, 1}, {25, 1}, {30, 1}},
         runs({{12, 15}, {17, 20}, {22, 24}, {26, 26}})},
        // A line that would land on row 50 goes to 53, on 98 to 103, on 199 to 202.
        {"laboratory, 200 lines", 200, 16, LaboratorySkips,
         runs({{16, 23}, {25, 30}, {32, 34}, {36, 39}, {41, 49}, {53, 65}, {67, 74}, {77, 97}, {103, 107},
               {109, 117}, {119, 134}, {136, 147}, {152, 160}, {162, 167}, {169, 177}, {179, 198}, {202, 213},
               {215, 244}})},
        // Each skip sees the row the one before it left: 10 becomes 12, which the next skip moves on.
        {"a skip landing on a later one", 2, 10, {{10, 2}, {12, 1}}, {13, 14}},
        // A skip listed before the one that lands on it is not compared again.
        {"a skip landing on an earlier one", 2, 10, {{12, 1}, {10, 2}}, {12, 13}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StatisticsLineRows::rowsOf(c.lines, c.firstRow, c.skips), c.rows);
    }
}

