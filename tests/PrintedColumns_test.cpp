/*
 * Checks the judge of printed totals with rows made by hand. A helper builds each row from words
 * and amounts with their right edges, totalsNotAdding() goes through the rows of one printing, and
 * an empty result means that every total it could judge adds up.
 */
#include "tests/support/PrintedColumns.h"

#include <gtest/gtest.h>

namespace {

using PrintedColumns::Row;

// A row of words and of amounts, each at the right edge (points) it ends at.
Row row(const char *words, const QList<std::pair<PrintedAmounts::Cents, double>> &amounts = {})
{
    Row printed{0, QString::fromUtf8(words), {}};
    // The amounts go into the text as well as the list, so that a row reads as it would on paper.
    for (const auto &[cents, right] : amounts) {
        printed.text += u' ' + QString::fromStdString(PrintedAmounts::rupiah(cents));
        printed.amounts.append({cents, right});
    }
    return printed;
}

TEST(PrintedColumns, JudgesEachTotalByTheRowsAboveItInItsColumn)
{
    // Subtotals are not added again to their rows: in the groups of groups, "Jumlah A" is 100 + 50
    // and TOTAL is 150 + 7. A total may also stand under another column: 30 is 10 + 20 from the
    // column at 170. The balance is reported because 500 + 100 + 20 makes 620, not 580. Edges from
    // 199.8 to 200.4 count as one column.
    const struct {
        const char *printing;
        QList<Row> rows;
        // True also where nothing can be judged, such as a total with no amount above it in its
        // column.
        bool adds;
    } cases[] = {
        {"a total of its rows", {row("A", {{100, 200}}), row("B", {{250, 200}}), row("TOTAL", {{350, 200}})}, true},
        {"a total that misses a row", {row("A", {{100, 200}}), row("B", {{250, 200}}), row("TOTAL", {{250, 200}})}, false},
        {"a total that counts a row twice",
         {row("A", {{100, 200}}), row("B", {{250, 200}}), row("TOTAL", {{600, 200}})}, false},
        {"a total that is no column's sum",
         {row("A", {{100, 150}, {100, 200}}), row("B", {{250, 150}, {300, 200}}), row("TOTAL", {{350, 150}, {999, 200}})},
         false},
        {"group totals and a grand total",
         {row("A", {{100, 200}}), row("Jumlah A", {{100, 200}}), row("B", {{250, 200}}), row("Jumlah B", {{250, 200}}),
          row("TOTAL", {{350, 200}})},
         true},
        {"groups of groups",
         {row("A1", {{100, 200}}), row("Jumlah A1", {{100, 200}}), row("A2", {{50, 200}}), row("Jumlah A2", {{50, 200}}),
          row("Jumlah A", {{150, 200}}), row("B1", {{7, 200}}), row("Jumlah B1", {{7, 200}}), row("Jumlah B", {{7, 200}}),
          row("TOTAL", {{157, 200}})},
         true},
        {"a block of totals under the columns it totals",
         {row("A", {{100, 150}, {10, 170}, {90, 190}}), row("B", {{200, 150}, {20, 170}, {180, 190}}),
          row("Total Diskon", {{30, 190}}), row("Total Bayar", {{270, 190}})},
         true},
        {"the total above with a fee added",
         {row("Tagihan", {{1000, 150}}), row("Total tagihan", {{1000, 200}}), row("Biaya", {{30, 200}}),
          row("Jumlah tagihan", {{1030, 200}})},
         true},
        {"a balance: payments out taken off",
         {row("Saldo Awal", {{500, 200}}), row("Penerimaan", {{100, 200}}), row("Pengeluaran", {{20, 200}}),
          row("Jumlah", {{580, 200}})},
         false},
        {"a total whose column has no row", {row("A", {{100, 150}}), row("Total", {{999, 200}})}, true},
        {"a total word inside a row", {row("Kolesterol Total", {{100, 200}}), row("TOTAL", {{100, 200}})}, true},
        {"a column a hair apart", {row("A", {{100, 200}}), row("B", {{250, 200.4}}), row("TOTAL", {{350, 199.8}})}, true},
    };
    for (const auto &printing : cases)
        EXPECT_EQ(PrintedColumns::totalsNotAdding(printing.rows).isEmpty(), printing.adds) << printing.printing;
}

} // namespace
