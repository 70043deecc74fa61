#include "modules/Piutang/frmCRLaporanTagihanPenjamin.h"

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
    return QStringLiteral("(CASE WHEN %1 THEN pp.hargajual * pp.jumlah ELSE 0 END)::text AS %2")
        .arg(QLatin1String(lines), QLatin1String(column));
}

// One row per service line: lines alike in product, price and quantity are still two
// lines of the bill, so the line's own key is grouped too.
QString reportQuery()
{
    return QStringLiteral("SELECT kp.kelompokpasien, spp.norec, stp.tglposting, pd.noregistrasi, pd.tglregistrasi,"
                          " p.nocm, p.namapasien, ru.namaruangan, ") +
           category("pr.id = 395", "karcis") + QStringLiteral(", ") +
           category("pr.id = 10013116", "embos") + QStringLiteral(", ") +
           category("kpr.id = 26", "konsul") + QStringLiteral(", ") +
           category("kpr.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14)", "tindakan") + QStringLiteral(", ") +
           category("pr.objectdetailjenisprodukfk = 474", "totalresep") +
           QStringLiteral(", (COALESCE(pp.hargadiscount, 0) * pp.jumlah)::text AS diskon,"
                          " sp.totalharusdibayar::text AS aa, sp.totalprekanan::text AS bb,"
                          " spp.totalppenjamin::text AS totalppenjamin, spp.totalharusdibayar::text AS totalharusdibayar,"
                          " spp.totalsudahdibayar::text AS totalsudahdibayar, r.namarekanan,"
                          " spp.totalbiaya::text AS totalbiaya, spp.noverifikasi, php.noposting, stp.kdhistorylogins") +
           GuarantorPosting::sharesOfPosting(
               QStringLiteral(" LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
                              " LEFT JOIN ruangan_m ru ON ru.id = ap.objectruanganfk"
                              " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
                              " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
                              " LEFT JOIN kelompokproduk_m kpr ON kpr.id = jp.objectkelompokprodukfk")) +
           QStringLiteral(" GROUP BY pp.norec, sp.totalharusdibayar, sp.totalprekanan, kp.kelompokpasien, spp.norec,"
                          " stp.tglposting, pd.noregistrasi, pd.tglregistrasi, p.nocm, p.namapasien, ru.namaruangan,"
                          " pr.id, pp.hargajual, pp.jumlah, pp.hargadiscount, kpr.id,"
                          " pr.objectdetailjenisprodukfk, spp.totalppenjamin, spp.totalharusdibayar,"
                          " spp.totalsudahdibayar, r.namarekanan, spp.totalbiaya, spp.noverifikasi, php.noposting,"
                          " stp.kdhistorylogins"
                          " ORDER BY pd.tglregistrasi, spp.norec, pp.norec");
}

// The posting number and the days of the registrations it bills, which the later pages
// repeat under the title.
QString postingAndPeriod(const QString &noPosting, const ReportRows &rows)
{
    QString text = QStringLiteral("No. Posting : ") + noPosting;
    const int column = rows.columnIndex(QStringLiteral("tglregistrasi"));
    QDateTime first;
    QDateTime last;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDateTime registered = rows.value(row, column).toDateTime();
        if (!registered.isValid())
            continue;
        if (!first.isValid() || registered < first)
            first = registered;
        if (!last.isValid() || registered > last)
            last = registered;
    }
    if (first.isValid()) {
        const QString format = QStringLiteral("dd-MM-yyyy");
        text += QStringLiteral("    Periode : ") + first.toString(format) + QStringLiteral(" s.d. ") +
                last.toString(format);
    }
    return text;
}

} // namespace

frmCRLaporanTagihanPenjamin::frmCRLaporanTagihanPenjamin() : ReceivableWindow(QStringLiteral("LaporanPenerimaan")) {}

void frmCRLaporanTagihanPenjamin::CetakLaporanTagihanPenjamin(const QString &, const QString &noPosting,
                                                              const QString &namaPrinted, const QString &view)
{
    leaveSlot();
    try {
        ReportDesigner &report = newReport(GuarantorBillDefinition);
        const GuarantorPosting posting = GuarantorPosting::read(noPosting);
        const int surcharge = posting.surcharges();
        const DecimalAmount grandTotal = GrandTotalOf(posting.total, surcharge);
        bindCommand(report, reportQuery(), {noPosting});
        report.ReportObjects().Item(QStringLiteral("txtPrintedBy")).SetText(namaPrinted);
        report.ReportObjects().Item(QStringLiteral("txtPeriode")).SetText(
            postingAndPeriod(noPosting, report.Database().rows()));
        showAmount(report, QStringLiteral("fldBiayaTambahan"), DecimalAmount::fromDouble(surcharge));
        showAmount(report, QStringLiteral("fldTotal"), posting.total);
        showAmount(report, QStringLiteral("fldGrandTotal"), grandTotal);
        report.ReportObjects().Item(QStringLiteral("txtTerbilang")).SetText(AmountWordsOf(grandTotal));
        printOrPreview(view, QStringLiteral("LaporanTagihanPenjamin"));
    } catch (const std::exception &failure) {
        if (!isVisible())
            unload();
        FailureBox::show(GuarantorBillDefinition, failure);
    }
}
