/*
 * Builds the single row behind the chart's printout. Eight values come from the hospital database
 * by visit key, and the examination date and note come from the stored chart passed in. A visit
 * that is not found gives an empty set that still carries the column names, while a failing query
 * throws.
 */
#include "modules/rawat-jalan/ChartPrintRow.h"

#include "text/Failure.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The visit needs its registration and patient, so those joins are inner. The others are outer, so
// a missing sex, occupation, room or doctor leaves a null and not an empty printout. The address
// is a subquery with LIMIT 1, which keeps a patient with several addresses to one row.
const QString VisitQuery = QStringLiteral(
    "SELECT pk.pekerjaan,"
    " (SELECT a.alamatlengkap FROM alamat_m a WHERE a.nocmfk = p.id ORDER BY a.id LIMIT 1) AS alamat,"
    " pd.noregistrasi, p.namapasien, jk.jeniskelamin, r.namaruangan, dr.namalengkap, d.namadepartemen"
    " FROM antrianpasiendiperiksa_t apd"
    " JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " JOIN pasien_m p ON p.id = pd.nocmfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = p.objectjeniskelaminfk"
    " LEFT JOIN pekerjaan_m pk ON pk.id = p.objectpekerjaanfk"
    " LEFT JOIN ruangan_m r ON r.id = apd.objectruanganfk"
    " LEFT JOIN departemen_m d ON d.id = r.objectdepartemenfk"
    " LEFT JOIN pegawai_m dr ON dr.id = ?"
    " WHERE apd.norec = ?");

} // namespace

namespace ChartPrintRow {

ReportRows read(const QSqlDatabase &hospital, const QString &visitKey, qint32 doctorId,
                const ChartStore::Stored &chart)
{
    // The first eight names follow the order of the SELECT list, because the values are copied by
    // position.
    const QStringList columns{QStringLiteral("Pekerjaan"),    QStringLiteral("Alamat"),
                              QStringLiteral("NoPendaftaran"), QStringLiteral("NamaPasien"),
                              QStringLiteral("JenisKelamin"), QStringLiteral("NamaRuangan"),
                              QStringLiteral("NamaDokter"),   QStringLiteral("NamaSubInstalasi"),
                              QStringLiteral("TglPeriksa"),   QStringLiteral("Keterangan")};
    QSqlQuery query(hospital);
    query.prepare(VisitQuery);
    // Placeholders bind in textual order: the doctor's join stands before the WHERE, so the
    // doctor's id goes first.
    query.addBindValue(doctorId);
    query.addBindValue(visitKey);
    if (!query.exec())
        throw Failure(QStringLiteral("crOdontoGram: cannot read the visit: %1").arg(query.lastError().text()));
    if (!query.next())
        return ReportRows(columns, {});
    QVariantList row;
    for (int column = 0; column < 8; ++column)
        row.append(query.value(column));
    row << QVariant(chart.examined) << QVariant(chart.note);
    return ReportRows(columns, {row});
}

} // namespace ChartPrintRow
