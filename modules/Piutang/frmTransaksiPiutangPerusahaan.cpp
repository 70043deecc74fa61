/*
 * Lists the guarantor shares posted within a period, with what was billed, what was paid and what
 * is still owed, and puts the total owed in words. cetakTgl joins the fixed head and tail with the
 * conditions of the request, then uses the finished query both to total the balance and to feed
 * the report. Nothing is caught here, so a failing query or report ends in the caller.
 */
#include "modules/Piutang/frmTransaksiPiutangPerusahaan.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"

namespace {

// A share not paid yet owes the whole of it.
const QString TransaksiPiutangPerusahaanHead = QStringLiteral(
    "SELECT sp.norec AS norec, pd.noregistrasi, sp.tglposting, php.noposting, kp.kelompokpasien,"
    " rkn.id AS idrekanan, rkn.namarekanan, php.statusenabled, p.namalengkap,"
    " spp.totalppenjamin::text AS totalppenjamin,"
    " COALESCE(spp.totalsudahdibayar, 0)::text AS totalsudahdibayar,"
    " (spp.totalppenjamin - COALESCE(spp.totalsudahdibayar, 0))::text AS saldo,"
    " pd.tglregistrasi, pd.objectkelompokpasienlastfk"
    " FROM postinghutangpiutang_t php"
    " LEFT JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk"
    " LEFT JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk"
    " LEFT JOIN strukposting_t sp ON sp.noposting = php.noposting"
    " LEFT JOIN loginuser_s lu ON lu.id = sp.kdhistorylogins"
    " LEFT JOIN pegawai_m p ON p.id = lu.objectpegawaifk");

// Rows alike in all of these count once; the share's own key keeps two shares of equal
// amounts on one posting apart.
const QString TransaksiPiutangPerusahaanTail = QStringLiteral(
    " GROUP BY spp.norec, sp.norec, sp.tglposting, php.noposting, kp.kelompokpasien, rkn.id, rkn.namarekanan,"
    " php.statusenabled, p.namalengkap, spp.totalppenjamin, spp.totalsudahdibayar, pd.tglregistrasi,"
    " pd.objectkelompokpasienlastfk, pd.noregistrasi"
    " ORDER BY sp.tglposting, php.noposting, pd.noregistrasi, spp.norec");


} // namespace

frmTransaksiPiutangPerusahaan::frmTransaksiPiutangPerusahaan() : ReceivableWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmTransaksiPiutangPerusahaan::cetakTgl(const QString &tglAwal, const QString &tglAkhir,
                                             const QString &KelompokPasien, const QString &idPerusahaan,
                                             const QString &namaPrinted, const QString &view)
{
    leaveSlot();
    QueryBuilder query(TransaksiPiutangPerusahaanHead);
    // The condition on sp.statusenabled also drops rows for which the LEFT JOIN found no posting,
    // since NULL = 1 is not true in a WHERE. The tail holds GROUP BY and ORDER BY and so has to
    // stand after the last condition.
    query.periodAsSent(QStringLiteral("sp.tglposting"), tglAwal, tglAkhir)
        .where(QStringLiteral("sp.statusenabled::int = 1"))
        .where(CountedReceipts::shareOfStandingBill())
        .filter(QStringLiteral("pd.objectkelompokpasienlastfk = ?"), KelompokPasien)
        .filter(QStringLiteral("rkn.id = ?"), idPerusahaan)
        .tail(TransaksiPiutangPerusahaanTail);
    ReportDesigner &report = newReport(QStringLiteral("CrTransasksiPiutangPerusahaan"));
    // saldo is the share less what was paid, with a missing payment taken as 0: 500000 billed and
    // 200000 paid leaves 300000.
    const DecimalAmount balance = totalOf(Koneksi::rowsOf(query.text(), query.values()), QStringLiteral("saldo"));
    // The report gets the same text and values as the total above, so the rows listed and the
    // amount in words rest on the same conditions. Change the query before both uses, not between
    // them.
    bindCommand(report, query.text(), query.values());
    // Rounding comes after adding up: balances of 100.50 and 200.50 make 301, while rounding each
    // first, halves to even, would give 100 + 200 = 300.
    setTexts(report, {
        {QStringLiteral("txtPrintedBy"), namaPrinted},
        {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)},
        {QStringLiteral("txtTerbilang"), AmountWordsOf(balance.wholeHalfToEven())},
    });
    printOrPreview(view, QStringLiteral("LaporanPembayaranPiutangPerusahaan"));
}
