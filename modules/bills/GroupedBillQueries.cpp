/*
 * Builds the two PostgreSQL statements that sum the rows of temp_billing_t into fewer lines. Both
 * narrow the rows with BillWindow::datedLinesWithoutFees, group them by the repeated header values
 * and the line's own columns, and cast the sums to text only in the outer selection, so the
 * database adds numbers and not text. Detail columns that have no single value for a gathered line
 * come as '-'. Nothing is run here: the caller binds the registration number to the one
 * placeholder.
 */
#include "modules/bills/GroupedBillQueries.h"

#include "modules/bills/BillWindow.h"

namespace GroupedBillQueries {

namespace {

// The header values every row of a registration repeats.
const char *const HeaderTexts = "tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, dokterpj,"
                                " tglregistrasi, tglpulang, namarekanan, namakelaspd, tipepasien";
// The plain names serve the inner selections and the grouping; the cast form below serves the
// outer selection and must list the same columns.
const char *const HeaderAmounts = "totalharusdibayar, totalprekanan, totalppenjamin, totalbiayatambahan";
const char *const HeaderAmountsAsText =
    "totalharusdibayar::text AS totalharusdibayar, totalprekanan::text AS totalprekanan,"
    " totalppenjamin::text AS totalppenjamin, totalbiayatambahan::text AS totalbiayatambahan";

// This list is used for selecting and for grouping, so it relies on the values being equal in
// every row: two rows of one product with different nobilling would give two lines.
QString header()
{
    return QStringLiteral("%1, %2").arg(QLatin1String(HeaderTexts), QLatin1String(HeaderAmounts));
}

// The header columns with the amounts as text, for the outer selections.
QString headerAsText()
{
    return QStringLiteral("%1, %2").arg(QLatin1String(HeaderTexts), QLatin1String(HeaderAmountsAsText));
}

} // namespace

// Works in three steps: placed finds each row's department, ranked picks its group, lines names
// it. The pharmacy test comes first, so a pharmacy good used in department 16 gets rank 3, not 1.
// An unknown room leaves departemenid null, which falls to ELSE and rank 2. LIMIT 1 keeps a shared
// room name from doubling a row and its amount. Pharmacy quantities count as 0, and rank is
// grouped because the final order needs it.
QString recapLines()
{
    // A room name two rooms share places its rows by the room of the lowest id.
    return QStringLiteral(
               "WITH placed AS ("
               "SELECT b.*, d.id AS departemenid, d.namadepartemen AS departemen FROM temp_billing_t b"
               " LEFT JOIN LATERAL (SELECT r.objectdepartemenfk FROM ruangan_m r WHERE r.namaruangan = b.ruangantindakan"
               " ORDER BY r.id LIMIT 1) room ON true"
               " LEFT JOIN departemen_m d ON d.id = room.objectdepartemenfk"
               " WHERE %1),"
               " ranked AS (SELECT *, CASE WHEN jenisprodukmaster = 'Jenis Barang Farmasi' THEN 3"
               " WHEN departemenid IN (16, 25) THEN 1 ELSE 2 END AS rank FROM placed),"
               " lines AS (SELECT %2, rank,"
               " CASE rank WHEN 1 THEN 'RAWAT INAP' WHEN 2 THEN 'RAWAT JALAN' ELSE 'FARMASI' END AS grouping,"
               " CASE WHEN rank = 3 THEN 'Instalasi Farmasi' ELSE departemen END AS namadepartemen,"
               " CASE rank WHEN 1 THEN namaproduk WHEN 2 THEN COALESCE(departemen, '-')"
               " ELSE 'Pemakaian Obat & Alkes' END AS namaproduk,"
               " CASE WHEN rank = 3 THEN 0 ELSE jumlah END AS jumlah, total FROM ranked)"
               " SELECT '-' AS norec_pp, %3, namadepartemen, namaproduk, '-' AS penulisresep, '-' AS jenisproduk,"
               " SUM(jumlah)::text AS jumlah, SUM(total)::text AS total, '-' AS namakamar,"
               " current_user::text AS namauser, grouping"
               " FROM lines GROUP BY %2, rank, grouping, namadepartemen, namaproduk"
               " ORDER BY rank, namaproduk, namadepartemen")
        .arg(BillWindow::datedLinesWithoutFees(), header(), headerAsText());
}

// A row goes into one half or the other by whether penulisresep is null, so UNION ALL counts it
// once; a plain UNION would merge equal lines and lose their amounts. Rooms "Mawar Kamar 1" and
// "Mawar Kamar 2" share the prefix "Mawar Kama", so their prescribed goods can fall into one line,
// with quantity 0.
QString inpatientLines()
{
    // Department and namakamar join the grouping, so the same product in the same room still gives
    // separate lines when either of them differs.
    const QString kept = header() + QStringLiteral(", objectdepartemenfk, namakamar");
    return QStringLiteral(
               "WITH lines AS (SELECT * FROM temp_billing_t WHERE %1)"
               " SELECT '-' AS norec_pp, %3, objectdepartemenfk, namakamar, ruangantindakan, namaproduk,"
               " '-' AS penulisresep, '-' AS jenisproduk, jumlah::text AS jumlah, total::text AS total,"
               " current_user::text AS namauser,"
               " row_number() OVER (ORDER BY ruangantindakan, kind, namaproduk, objectdepartemenfk) AS nomor"
               " FROM (SELECT %2, ruangantindakan, namaproduk, SUM(jumlah) AS jumlah, SUM(total) AS total, 0 AS kind"
               " FROM lines WHERE penulisresep IS NULL GROUP BY %2, ruangantindakan, namaproduk"
               " UNION ALL"
               " SELECT %2, left(ruangantindakan, 10), 'Pemakaian Obat & Alkes', 0, SUM(total), 1"
               " FROM lines WHERE penulisresep IS NOT NULL GROUP BY %2, left(ruangantindakan, 10)) gathered"
               " ORDER BY nomor")
        .arg(BillWindow::datedLinesWithoutFees(), kept, headerAsText());
}

} // namespace GroupedBillQueries
