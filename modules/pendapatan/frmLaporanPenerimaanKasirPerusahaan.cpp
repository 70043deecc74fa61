/*
 * Builds one joined query over guarantor bills and hands its rows to a report that is then printed
 * or previewed. A fixed SELECT gets the period, two standing conditions and the optional room and
 * employee filters. The report is created first because the query and the header texts are
 * attached to it, and the output step comes last.
 */
#include "modules/pendapatan/frmLaporanPenerimaanKasirPerusahaan.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The constructor and the final print step share this key, so a change here reaches both.
const QString PenerimaanKasirPerusahaanPrinterKey = QStringLiteral("LaporanPenerimaan");

// The amounts are the guarantor bill's own; a bill of several service rows is one line, and
// its key (`norec_sp`) lets the total take what the patient must pay once per bill however
// many guarantor shares it has.
const QString PenerimaanKasirPerusahaanLines = QStringLiteral(
    "SELECT DISTINCT kp.kelompokpasien, spp.norec, sp.norec AS norec_sp, sp.tglstruk, pd.noregistrasi, pd.tglregistrasi, p.nocm,"
    " p.namapasien, ru.namaruangan, pg.namalengkap, spp.totalppenjamin::text AS totalppenjamin,"
    " spp.totalharusdibayar::text AS totalharusdibayar, spp.totalsudahdibayar::text AS totalsudahdibayar,"
    " (spp.totalharusdibayar - spp.totalppenjamin)::text AS sisaBayar, spp.totalbiaya::text AS totalbiaya,"
    " spp.noverifikasi"
    " FROM strukpelayananpenjamin_t spp"
    " INNER JOIN strukpelayanan_t sp ON sp.norec = spp.nostrukfk"
    " INNER JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec"
    " INNER JOIN antrianpasiendiperiksa_t ap ON ap.norec = pp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = ap.noregistrasifk"
    " INNER JOIN pasien_m p ON p.id = pd.nocmfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");

} // namespace

frmLaporanPenerimaanKasirPerusahaan::frmLaporanPenerimaanKasirPerusahaan() : ReportWindow(PenerimaanKasirPerusahaanPrinterKey) {}

void frmLaporanPenerimaanKasirPerusahaan::CetakLaporanPenerimaanKasirPerusahaan(
    const QString &idKasir, const QString &tglAwal, const QString &tglAkhir, const QString &idPegawai,
    const QString &idRuangan, const QString &, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crPenerimaanKasirPerusahaan"));

    // The join to service rows multiplies lines and DISTINCT folds them back: a bill with 3
    // service rows and 2 guarantor shares joins to 6 rows and leaves 2, one per spp.norec.
    QueryBuilder lines(PenerimaanKasirPerusahaanLines);
    // kp is left-joined, yet this condition also drops registrations without a patient group.
    // PostgreSQL lets SELECT DISTINCT sort only by selected expressions, so pd.noregistrasi and
    // spp.norec must stay in the select list.
    lines.periodAsSent(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
        .where(QStringLiteral("kp.id = 5"))
        .where(CountedReceipts::standing(QStringLiteral("sp")))
        .filter(QStringLiteral("ru.id = ?"), idRuangan)
        .filter(QStringLiteral("pg.id = ?"), idPegawai)
        .tail(QStringLiteral("ORDER BY pd.noregistrasi, spp.norec"));
    // Text and values must come from the same builder, so that each placeholder meets its own
    // value.
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtNamaKasir"), idKasir},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});

    printOrPreview(view, PenerimaanKasirPerusahaanPrinterKey);
}
