/*
 * Builds the header query with the record number as a bound value beside the text, not as part of
 * the SQL.
 */
#include "modules/answer_sheets/PatientHeaderQuery.h"

#include "data/FirstAddress.h"

PatientHeaderQuery PatientHeaderQuery::of(const QString &noCm)
{
    // Any sex key other than 1, NULL included, falls to ELSE and gives 'P'.
    return {QStringLiteral("SELECT ps.nocm, ps.namapasien, to_char(ps.tgllahir, 'DD - MM - YYYY') AS tgllahir,"
                           " CASE WHEN ps.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk,"
                           " al.alamatlengkap, al.kecamatan, al.kotakabupaten"
                           " FROM pasien_m ps")
                + FirstAddress::join(QStringLiteral("al"), true)
                + QStringLiteral(" WHERE ps.statusenabled::int = 1 AND ps.nocm = ? ORDER BY ps.id LIMIT 1"),
            {noCm}};
}
