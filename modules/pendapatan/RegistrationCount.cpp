/*
 * Builds SQL that ranks a registration's visits with a window function and keeps a column's value
 * on the first visit alone.
 */
#include "modules/pendapatan/RegistrationCount.h"

namespace RegistrationCount {

QString visitColumns()
{
    return QStringLiteral("apd.norec AS norec_apd, pd.norec AS norec_pd, pd.objectpegawaifk AS dokterregistrasi");
}

QString onCountingVisit(const QString &rows, const QString &column)
{
    // DESC puts true first, and two NULL doctors match. Every row of the chosen visit keeps the
    // value, so a count must be distinct.
    return QStringLiteral("CASE WHEN %1.norec_apd = FIRST_VALUE(%1.norec_apd) OVER (PARTITION BY %1.norec_pd"
                          " ORDER BY (%1.objectpegawaifk IS NOT DISTINCT FROM %1.dokterregistrasi) DESC,"
                          " %1.namalengkap, %1.objectpegawaifk, %1.namaruangan, %1.objectruanganfk, %1.norec_apd)"
                          " THEN %1.%2 END")
        .arg(rows, column);
}

} // namespace RegistrationCount
