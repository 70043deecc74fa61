/*
 * Lists prescription lines by prescriber and prints them with the age of one patient. The query
 * text and its values are built once and used twice: run directly to read the first row, whose
 * birth date gives the age, and handed to the report as its data. Filters and order therefore have
 * to be complete before either use, or the printed age could belong to a patient other than the
 * one on the first line.
 */
#include "modules/pharmacyreports/frmCRPenjualanObatPerDokter.h"

#include "data/FirstAddress.h"
#include "data/AgeText.h"
#include "data/Koneksi.h"
#include "modules/pharmacyreports/PharmacyQuery.h"

#include <QDate>

namespace {

// Only lines with their visit, patient, address, sex, prescriber, rooms and patient group.
const QString PenjualanObatPerDokterLines = QStringLiteral(
    "SELECT pg.namalengkap, ru2.namaruangan, sr.tglresep, sr.noresep, pr.id AS idproduk, pr.namaproduk,"
    " pp.jumlah::text AS jumlah, pp.hargajual::text AS hargajual, (pp.jumlah * pp.hargajual)::text AS subtotal,"
    " '-'::text AS kodefarmatologi, ps.namapasien, ps.tgllahir, kp.kelompokpasien, ps.namaibu, al.alamatlengkap,"
    " (pp.jumlah * pp.hargadiscount)::text AS diskontotal"
    " FROM strukresep_t sr"
    " LEFT JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec"
    " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk")
    + FirstAddress::join(QStringLiteral("al"), true)
    + QStringLiteral(" INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN pegawai_m pg ON pg.id = sr.penulisresepfk"
    " INNER JOIN ruangan_m ru ON ru.id = sr.ruanganfk"
    " INNER JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk"
    " INNER JOIN departemen_m dp ON dp.id = ru2.objectdepartemenfk"
    " INNER JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");

// By prescriber, then in order of time; the line keys make the first line, whose
// patient's age is printed, the same for the same request.
const QString PenjualanObatPerDokterOrder = QStringLiteral("ORDER BY pg.namalengkap, pg.id, sr.tglresep, sr.noresep, pp.norec, al.id");

// Reads the row the recordset stands on after opening, without moving it, so the query's ORDER BY
// decides whose age this is.
QString firstPatientsAge(const Recordset &lines)
{
    if (lines.bof())
        return QStringLiteral("-");
    const QDate birth = lines.field(QStringLiteral("tgllahir")).toDate();
    // A NULL or unreadable tgllahir gives an invalid QDate, which prints "-" just as an empty
    // result does.
    return birth.isValid() ? AgeYearsText(birth, QDate::currentDate()) : QStringLiteral("-");
}

} // namespace

frmCRPenjualanObatPerDokter::frmCRPenjualanObatPerDokter()
    : PharmacyReportWindow(QStringLiteral("LaporanPenjualan"), QStringLiteral("LaporanPenjualanObatPerDokter"))
{
}

void frmCRPenjualanObatPerDokter::CetakPenjualanObatPerDokter(const QString &namaPrinted, const QString &tglAwal,
                                                              const QString &tglAkhir, const QString &idRuangan,
                                                              const QString &idKelompokPasien,
                                                              const QString &idPegawai, const QString &view)
{
    // The select multiplies jumlah by hargajual for subtotal and leaves the discount out of it: 3
    // pieces at 2000 with a discount of 100 each give a subtotal of 6000 and, in its own column, a
    // diskontotal of 300.
    QueryBuilder query(PenjualanObatPerDokterLines);
    // The order is added as the tail because ORDER BY has to follow the WHERE conditions that the
    // filters add.
    PharmacyQuery::prescriptionFilters(query, {tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai}).tail(PenjualanObatPerDokterOrder);
    const QString age = firstPatientsAge(Koneksi::rowsOf(query.text(), query.values()));

    ReportDesigner &report =
        newPharmacyReport(QStringLiteral("crPenjualanObatPerDokter"), query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    setTexts(report, {{QStringLiteral("txtUmur"), age}});
    bindFields(report, {QStringLiteral("subtotal")});
    output(view);
}
