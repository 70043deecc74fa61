/*
 * Prints pharmacy takings from a union of three selects: billed prescriptions, sales whose
 * nostruk_intern is '-', and sales that carry another number there. Each select yields the same
 * twelve columns by position, and the outer query adds up the two amount columns for rows that are
 * otherwise alike. A union takes its column names from its first select, so the prescriptions have
 * to be added first for the outer query to find tglresep, tunai and the others. A change to one
 * select's column list has to be made in all three.
 */
#include "modules/pharmacyreports/frmKwitansiApotik.h"

#include "data/CountedReceipts.h"
#include "data/UnionQuery.h"
#include "modules/pharmacyreports/PharmacyQuery.h"

namespace {

// Each bill and each sale brings its amounts in once, whatever its lines: a prescription
// meets each of its bills once, a bill that serves two prescriptions counts on the first
// of them (the other is listed with 0), and a sale's lines only decide whether it is
// listed. A registration without a patient group is listed with 0 in both columns.
const QString KwitansiApotikPrescriptions = QStringLiteral(
    "SELECT to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresep, sr.noresep, pd.noregistrasi, ps.nocm,"
    " upper(ps.namapasien) AS namapasien, upper(jk.reportdisplay) AS jeniskelamin,"
    " kp.kelompokpasien, COALESCE(pg.namalengkap, '-') AS namalengkap,"
    " ru.namaruangan AS ruanganapotik,"
    " CASE WHEN kp.kelompokpasien = 'Umum/Pribadi' AND firstofbill.norec = sr.norec THEN sp.totalharusdibayar"
    " ELSE 0 END AS tunai,"
    " CASE WHEN kp.kelompokpasien <> 'Umum/Pribadi' AND firstofbill.norec = sr.norec THEN sp.totalprekanan"
    " ELSE 0 END AS penjamin, sr.tglresep AS waktu"
    " FROM strukresep_t sr"
    " INNER JOIN (SELECT DISTINCT strukresepfk, strukfk FROM pelayananpasien_t) pp ON pp.strukresepfk = sr.norec"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk"
    " LEFT JOIN ruangan_m ru ON ru.id = sr.ruanganfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " INNER JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk AND %1"
    " LEFT JOIN LATERAL (SELECT sr2.norec FROM strukresep_t sr2"
    " WHERE EXISTS (SELECT 1 FROM pelayananpasien_t pp2 WHERE pp2.strukresepfk = sr2.norec AND pp2.strukfk = sp.norec)"
    " ORDER BY sr2.tglresep, sr2.noresep, sr2.norec LIMIT 1) firstofbill ON TRUE");

// No patient record is joined here, so registration, nocm and sex are fixed as '-' and the name
// comes from the sale itself. The sale's whole total goes into the cash column and 0 into the
// guarantor column. The placeholder takes the receipt join.
const QString WalkInSales = QStringLiteral(
    "SELECT to_char(sp.tglstruk, 'DD-MM-YYYY'), sp.nostruk, '-'::text, '-'::text, upper(sp.namapasien_klien),"
    " '-'::text, 'Umum/Pribadi'::text, COALESCE(pg.namalengkap, '-'), ru.namaruangan, sp.totalharusdibayar, 0,"
    " sp.tglstruk"
    " FROM strukpelayanan_t sp"
    " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
    "%1"
    " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk");

// Only sales with lines.
const QString RegisteredSales = QStringLiteral(
    "SELECT to_char(sp.tglstruk, 'DD-MM-YYYY'), sp.nostruk, '-'::text, ps.nocm, upper(sp.namapasien_klien),"
    " upper(jk.reportdisplay), 'Umum/Pribadi'::text, COALESCE(pg.namalengkap, '-'), ru.namaruangan,"
    " sp.totalharusdibayar, 0, sp.tglstruk"
    " FROM strukpelayanan_t sp"
    "%1"
    " LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
    " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk");

// Rows alike in all nine text columns become one line. A prescription of an 'Umum/Pribadi' patient
// with two bills of 50000 and 20000, being the first on both, arrives as two rows and prints once
// with tunai 70000. The cast to text comes after the sum, since text cannot be added up.
const QString Receipts = QStringLiteral(
    "SELECT tglresep, noresep, noregistrasi, nocm, namapasien, jeniskelamin, kelompokpasien, namalengkap,"
    " ruanganapotik, sum(tunai)::text AS tunai, sum(penjamin)::text AS penjamin FROM (");
// Time order comes from waktu, the real timestamp, because tglresep is day-first text:
// '02-01-2025' would sort before '31-12-2024'. As waktu is not a grouping column, it can only be
// used through an aggregate such as min.
const QString ReceiptsGrouping = QStringLiteral(
    ") x GROUP BY tglresep, noresep, noregistrasi, nocm, namapasien, jeniskelamin, kelompokpasien, namalengkap,"
    " ruanganapotik ORDER BY kelompokpasien, min(waktu), noresep");

// A sale is listed when a receipt of it stands: one whose only receipt was cancelled took nothing.
QString paidAtCounter()
{
    // The text starts with a blank because the placeholder follows the preceding clause directly
    // in both sales selects. Being an inner join, it drops a sale that has no matching receipt.
    return QStringLiteral(" INNER JOIN strukbuktipenerimaan_t sbm ON sbm.norec = ") + CountedReceipts::counterReceiptOf();
}

// Builds either of the two sales selects. internalNumber goes into the SQL as a condition without
// values, so it has to be fixed text, not user input.
QueryBuilder kwitansiApotikSales(const QString &select, const QString &internalNumber, const QString &tglAwal,
                   const QString &tglAkhir, const QString &idRuangan, const QString &idPegawai)
{
    QueryBuilder sale(select);
    sale.where(internalNumber);
    // The empty fourth entry stands where the patient group goes: the sales selects print
    // 'Umum/Pribadi' as a constant and join no group table that could be filtered.
    return PharmacyQuery::saleFilters(sale, {tglAwal, tglAkhir, idRuangan, {}, idPegawai});
}

} // namespace

// These are the same two texts that frmCRPenjualanObatPerDokter passes to the base class; they are
// written out in both places, so a change here does not reach the other window.
frmKwitansiApotik::frmKwitansiApotik()
    : PharmacyReportWindow(QStringLiteral("LaporanPenjualan"), QStringLiteral("LaporanPenjualanObatPerDokter"))
{
}

void frmKwitansiApotik::Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                              const QString &idRuangan, const QString &idKelompokPasien, const QString &idPegawai,
                              const QString &view)
{
    // The placeholder sits in the inner join of sp, so a bill that fails the condition drops out
    // with its amounts, and a prescription left with no bill is not listed at all.
    QueryBuilder prescriptions(KwitansiApotikPrescriptions.arg(CountedReceipts::standing(QStringLiteral("sp"))));
    // Works on the builder in place, so the return value is not needed. The room and group columns
    // are named here to fit this select, where the group belongs to the registration.
    PharmacyQuery::prescriptionFilters(prescriptions, {tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai},
                                       QStringLiteral("ru.id"), QStringLiteral("pd.objectkelompokpasienlastfk"));
    UnionQuery receipts;
    // The conditions '-' and <> '-' exclude each other, so no sale enters through both selects.
    // EXISTS only tests for detail lines and does not join them: a sale of 100000 with three lines
    // stays one row of 100000, where a join would make it 300000.
    receipts.add(prescriptions)
        .add(kwitansiApotikSales(WalkInSales.arg(paidAtCounter()), QStringLiteral("sp.nostruk_intern = '-'"), tglAwal, tglAkhir, idRuangan, idPegawai))
        .add(kwitansiApotikSales(RegisteredSales.arg(paidAtCounter()),
                   QStringLiteral("sp.nostruk_intern <> '-'"
                                  " AND EXISTS (SELECT 1 FROM strukpelayanandetail_t spd WHERE spd.nostrukfk = sp.norec)"),
                   tglAwal, tglAkhir, idRuangan, idPegawai));

    const QString room = roomHeading(idRuangan);
    // The texts put around the union contain no question mark, so the values of the union still
    // match its placeholders in number and order.
    ReportDesigner &report = newPharmacyReport(QStringLiteral("crLapKwitansiApotik"),
                                               Receipts + receipts.text() + ReceiptsGrouping, receipts.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    setTexts(report, {{QStringLiteral("txtRuangan"), room}});
    output(view);
}
