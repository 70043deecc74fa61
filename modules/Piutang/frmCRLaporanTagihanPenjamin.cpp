/*
 * Prints the bill of one posting from two separate readings of it. The report's rows come from
 * reportQuery, one per service line, with the amounts of the bill repeated on each. The totals,
 * the surcharge and the words come from GuarantorPosting instead, which counts each share by
 * itself. Both readings take the same posting number and must keep the same conditions on shares
 * and bills, or the lines and the totals would drift apart.
 */
#include "modules/Piutang/frmCRLaporanTagihanPenjamin.h"

#include "data/CountedReceipts.h"
#include "modules/Piutang/GuarantorPosting.h"
#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/engine/ReportRows.h"
#include "printing/shell/FailureBox.h"

#include <QDateTime>

namespace {

const QString GuarantorBillDefinition = QStringLiteral("crLaporanTagihanPenjamin");

// The amount of a line under one category and 0 under the others; lines of no category
// count under none.
QString category(const char *lines, const char *column)
{
    // Both arguments become part of the SQL text, so they must be literals of this code and never
    // input. A line of product 395 at 50,000 times 2 shows 100,000 under karcis. A line without a
    // product or group falls to the ELSE branch, as a comparison with NULL is not true.
    return QStringLiteral("(CASE WHEN %1 THEN pp.hargajual * pp.jumlah ELSE 0 END)::text AS %2")
        .arg(QLatin1String(lines), QLatin1String(column));
}

// The verified shares of the posting gathered per bill: a bill of two shares on the
// posting is one bill, its shares added, under the key of its first share.
const QString BillsOfPosting = QStringLiteral(
    "SELECT shares.nostrukfk, MIN(shares.norec) AS norec, SUM(shares.totalppenjamin) AS totalppenjamin,"
    " SUM(shares.totalharusdibayar) AS totalharusdibayar, SUM(shares.totalsudahdibayar) AS totalsudahdibayar,"
    " SUM(shares.totalbiaya) AS totalbiaya, MIN(shares.noverifikasi) AS noverifikasi,"
    " MIN(shares.noposting) AS noposting, MIN(shares.tglposting) AS tglposting,"
    " MIN(shares.kdhistorylogins) AS kdhistorylogins"
    " FROM (SELECT DISTINCT spp.norec, spp.nostrukfk, spp.totalppenjamin, spp.totalharusdibayar,"
    " spp.totalsudahdibayar, spp.totalbiaya, spp.noverifikasi, php.noposting, stp.tglposting, stp.kdhistorylogins"
    " FROM strukpelayananpenjamin_t spp"
    " INNER JOIN postinghutangpiutang_t php ON php.nostrukfk = spp.norec"
    " INNER JOIN strukposting_t stp ON stp.noposting = php.noposting"
    " WHERE spp.noverifikasi IS NOT NULL AND php.noposting = ?) shares"
    " GROUP BY shares.nostrukfk");

// One row per service line of the posting's bills, each line once however many shares
// of its bill the posting holds; a cancelled bill is owed by nobody.
QString reportQuery()
{
    // The bill amounts must not be summed over the rows. A bill with shares of 200,000 and 100,000
    // and four service lines carries totalppenjamin 300,000 on each of its four rows, which would
    // add up to 1,200,000. The product and its groups are left joined, so a line that lacks them
    // still appears. Ordering by the line's key last keeps the rows in the same order from one
    // print to the next.
    return QStringLiteral("SELECT kp.kelompokpasien, b.norec, b.tglposting, pd.noregistrasi, pd.tglregistrasi,"
                          " p.nocm, p.namapasien, ru.namaruangan, ") +
           category("pr.id = 395", "karcis") + QStringLiteral(", ") +
           category("pr.id = 10013116", "embos") + QStringLiteral(", ") +
           category("kpr.id = 26", "konsul") + QStringLiteral(", ") +
           category("kpr.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14)", "tindakan") + QStringLiteral(", ") +
           category("pr.objectdetailjenisprodukfk = 474", "totalresep") +
           QStringLiteral(", (COALESCE(pp.hargadiscount, 0) * pp.jumlah)::text AS diskon,"
                          " sp.totalharusdibayar::text AS aa, sp.totalprekanan::text AS bb,"
                          " b.totalppenjamin::text AS totalppenjamin, b.totalharusdibayar::text AS totalharusdibayar,"
                          " b.totalsudahdibayar::text AS totalsudahdibayar, r.namarekanan,"
                          " b.totalbiaya::text AS totalbiaya, b.noverifikasi, b.noposting, b.kdhistorylogins"
                          " FROM (") +
           BillsOfPosting +
           QStringLiteral(") b"
                          " INNER JOIN strukpelayanan_t sp ON sp.norec = b.nostrukfk"
                          " INNER JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec"
                          " INNER JOIN antrianpasiendiperiksa_t ap ON ap.norec = pp.noregistrasifk"
                          " INNER JOIN pasiendaftar_t pd ON pd.norec = ap.noregistrasifk"
                          " INNER JOIN pasien_m p ON p.id = pd.nocmfk"
                          " LEFT JOIN rekanan_m r ON r.id = pd.objectrekananfk"
                          " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
                          " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
                          " LEFT JOIN ruangan_m ru ON ru.id = ap.objectruanganfk"
                          " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
                          " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
                          " LEFT JOIN kelompokproduk_m kpr ON kpr.id = jp.objectkelompokprodukfk WHERE ") +
           CountedReceipts::standing(QStringLiteral("sp")) +
           QStringLiteral(" ORDER BY pd.tglregistrasi, b.norec, pp.norec");
}

// The posting number and the days of the registrations it bills, which the later pages
// repeat under the title.
QString postingAndPeriod(const QString &noPosting, const ReportRows &rows)
{
    QString text = QStringLiteral("No. Posting : ") + noPosting;
    const int column = rows.columnIndex(QStringLiteral("tglregistrasi"));
    QDateTime first;
    QDateTime last;
    // Looks at every row for the earliest and latest date, so the result does not hang on the
    // query's sort order.
    for (int row = 0; row < rows.rowCount(); ++row) {
        // A NULL registration date turns into an invalid date-time and is left out of the period.
        const QDateTime registered = rows.value(row, column).toDateTime();
        if (!registered.isValid())
            continue;
        // While first is still invalid there is nothing to compare with, so the first valid date
        // is taken as it is; last below works the same way.
        if (!first.isValid() || registered < first)
            first = registered;
        if (!last.isValid() || registered > last)
            last = registered;
    }
    // Registrations from 3 to 17 March 2025 read "03-03-2025 s.d. 17-03-2025", and a single day
    // appears on both sides. Without any valid date the line ends after the posting number.
    if (first.isValid()) {
        const QString format = QStringLiteral("dd-MM-yyyy");
        text += QStringLiteral("    Periode : ") + first.toString(format) + QStringLiteral(" s.d. ") +
                last.toString(format);
    }
    return text;
}

} // namespace

frmCRLaporanTagihanPenjamin::frmCRLaporanTagihanPenjamin() : ReceivableWindow(QStringLiteral("LaporanPenerimaan")) {}

// The first argument is left unnamed and has no effect: the posting number alone selects what is
// billed.
void frmCRLaporanTagihanPenjamin::CetakLaporanTagihanPenjamin(const QString &, const QString &noPosting,
                                                              const QString &namaPrinted, const QString &view)
{
    leaveSlot();
    try {
        ReportDesigner &report = newReport(GuarantorBillDefinition);
        // A posting without shares does not fail here: its total and surcharge are both 0, and the
        // words become "# NOL RUPIAH #".
        const GuarantorPosting posting = GuarantorPosting::read(noPosting);
        const int surcharge = posting.surcharges();
        // The surcharge is added before rounding: 1,500,001.50 with 9000 makes 1,509,001.50, which
        // goes to the even 1,509,002.
        const DecimalAmount grandTotal = GrandTotalOf(posting.total, surcharge);
        // Comes before the period line below, which is worked out from the report's own rows. The
        // one value fills the placeholder inside BillsOfPosting.
        bindCommand(report, reportQuery(), {noPosting});
        report.ReportObjects().Item(QStringLiteral("txtPrintedBy")).SetText(namaPrinted);
        report.ReportObjects().Item(QStringLiteral("txtPeriode")).SetText(
            postingAndPeriod(noPosting, report.Database().rows()));
        showAmount(report, QStringLiteral("fldBiayaTambahan"), DecimalAmount::fromDouble(surcharge));
        // Shown unrounded, so with cents in the shares this figure and the surcharge can differ
        // from the grand total by up to half a rupiah.
        showAmount(report, QStringLiteral("fldTotal"), posting.total);
        showAmount(report, QStringLiteral("fldGrandTotal"), grandTotal);
        // Worded from the rounded amount, so the words match the printed grand total and have no
        // cents to read.
        report.ReportObjects().Item(QStringLiteral("txtTerbilang")).SetText(AmountWordsOf(grandTotal));
        printOrPreview(view, QStringLiteral("LaporanTagihanPenjamin"));
    } catch (const std::exception &failure) {
        // Only a window that has not been shown is unloaded; one already on screen stays open
        // behind the failure box.
        if (!isVisible())
            unload();
        FailureBox::show(GuarantorBillDefinition, failure);
    }
}
