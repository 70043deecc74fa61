/*
 * Builds report rows in memory and checks how many are counted as confirmed and as pending from
 * the text in their Status column, including a large set and rows that lack the column.
 */
#include "modules/laporanpelayanan/ReservationCounts.h"
#include "printing/engine/ReportRows.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

namespace {

// Repeats the list of statuses copies times, so a few texts can stand for a large report. The
// reservation number is the same in all rows, so the counts must go by rows and not by distinct
// numbers.
ReportRows reservations(const QStringList &statuses, int copies = 1)
{
    QList<QVariantList> rows;
    for (int copy = 0; copy < copies; ++copy)
        for (const QString &status : statuses)
            rows << QVariantList{QStringLiteral("RSV"), status};
    return ReportRows({QStringLiteral("noreservasi"), QStringLiteral("Status")}, rows);
}

} // namespace

// Status texts are compared with their letter case: "confirm" is counted nowhere, so the two
// counts need not add up to the number of rows. The last case has 3 x 20000 = 60000 rows, and its
// 40000 pending ones exceed 32767.
TEST(ReservationCounts, CountsConfirmedAndPendingRowsByStatus)
{
    const struct {
        QStringList statuses;
        int copies;
        qint64 confirmed;
        qint64 pending;
    } cases[] = {
        {{}, 1, 0, 0},
        {{"Confirm", "Reservasi", "Reservasi"}, 1, 1, 2},
        // Another status text is neither.
        {{"Confirm", "confirm", "Batal"}, 1, 1, 0},
        // More rows than a 16-bit count holds.
        {{"Confirm", "Reservasi", "Reservasi"}, 20000, 20000, 40000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statuses.join(u',').toStdString() + " x" + std::to_string(c.copies));
        const ReservationCounts counts = ReservationCounts::of(reservations(c.statuses, c.copies));
        EXPECT_EQ(counts.confirmed, c.confirmed);
        EXPECT_EQ(counts.pending, c.pending);
    }
}

// There are no rows here either, so the column has to be looked up before the rows are gone
// through; a report without it must not pass for one with zero reservations.
TEST(ReservationCounts, RowsWithoutAStatusColumnFail)
{
    EXPECT_THROW(ReservationCounts::of(ReportRows({QStringLiteral("noreservasi")}, {})), Failure);
}
