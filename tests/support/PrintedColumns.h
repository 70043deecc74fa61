#pragma once

#include "tests/support/PrintedAmounts.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a printed PDF as a reader sees them, with where each amount ends on its line,
// so a total is checked against the amounts of its own column above it, whatever the
// document.
namespace PrintedColumns {

struct Amount {
    PrintedAmounts::Cents cents = 0;
    // Where the amount's last letter ends, in points from the page's left edge: amounts of
    // one column are set flush right.
    double right = 0;
};

struct Row {
    int page = 0;
    // The row's words, left to right, joined by blanks.
    QString text;
    QList<Amount> amounts;
    // The text with its amounts left out ("TOTAL … …"), as an exception names a total.
    QString label() const;
    // Whether it is a total: its first words name one (TOTAL, Jumlah, Sub Total, Grand Total…).
    bool isTotal() const;
};

// The rows of each page of a PDF, top to bottom: the words whose middles stand on one line.
QList<Row> rowsOf(const QString &pdfFile);

// The totals of a printing that are not what rows above them in their column add to: those
// since the previous total of that column, since an earlier one (a total of a group of
// groups) or from the printing's first row (a grand total), or those between two of its
// totals (a total printed under a block of deductions); or what another column's rows add to
// so (a block of totals under a list, flush right apart from the columns it totals); or the
// total above it with the rows since (a fee added; a total printed again right under itself).
// A total whose column holds no row above it is no sum of rows and is not judged. Each
// names its row, page, figure and what the rows add to.
QStringList totalsNotAdding(const QList<Row> &rows);

} // namespace PrintedColumns
