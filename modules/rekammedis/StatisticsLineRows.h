#pragma once

#include <QList>

// A row of a statistics form that no line takes (a group heading), and how many rows the
// lines jump when they reach it.
struct SkippedRows {
    int row;
    int step;
};

namespace StatisticsLineRows {

// The sheet rows of a form's lines, one row a line from firstRow down. Before each line
// its row is compared with every skip in the listed order, and each match moves it on by
// that skip's step: a later skip sees the row an earlier one left.
QList<int> rowsOf(int lines, int firstRow, const QList<SkippedRows> &skips);

} // namespace StatisticsLineRows
