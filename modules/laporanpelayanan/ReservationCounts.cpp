/*
 * Tallies two statuses in one pass over rows the caller has already loaded.
 */
#include "modules/laporanpelayanan/ReservationCounts.h"

#include "printing/engine/ReportRows.h"
#include "text/Failure.h"

ReservationCounts ReservationCounts::of(const ReportRows &rows)
{
    const int status = rows.columnIndex(QStringLiteral("status"));
    // A missing column must fail here, or the report would show two believable zeros.
    if (status < 0)
        throw Failure(QStringLiteral("the reservations have no status column"));
    ReservationCounts counts;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString value = rows.value(row, status).toString();
        // The match is exact and case-sensitive; another status counts in neither figure.
        if (value == QLatin1String("Confirm"))
            ++counts.confirmed;
        else if (value == QLatin1String("Reservasi"))
            ++counts.pending;
    }
    return counts;
}
