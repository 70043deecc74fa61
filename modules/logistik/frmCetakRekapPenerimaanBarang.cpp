/*
 * Prints the goods receipt recap from one query whose price, store, join and line number fragments
 * are put in once, when the constant is initialised. Each call supplies just the two period bounds
 * and the heading texts. The fragments go in by number, so %1 can serve both the price and the
 * amount, and '%RS%' stays as it is because no digit follows its percent signs.
 */
#include "modules/logistik/frmCetakRekapPenerimaanBarang.h"

#include "modules/logistik/GoodsReceiptColumns.h"
#include "modules/logistik/IssuePeriodText.h"
#include "modules/logistik/LineNumberColumn.h"

namespace {

// One row per receipt line with its amount; the receipt's key lets the recap count each
// receipt's amount once in its total.
const QString ReceiptLinesOfPeriod = QStringLiteral(
    "SELECT %4, sp.nostruk, sp.nofaktur, sp.tglstruk, sp.tglspk, COALESCE(ap.asalproduk, '-') AS asalproduk,"
    " COALESCE(rk.namarekanan, '-') AS rekanan, pr.kdproduk, pr.namaproduk,"
    " pr.kdproduk || ' - ' || pr.namaproduk AS produk, ss.satuanstandar,"
    " sp.totalharusdibayar::text AS totalharusdibayar, %1::text AS harga, spd.qtyproduk, %2 AS gudang,"
    " (%1 * spd.qtyproduk)::text AS totalpenerimaan,"
    " sp.norec AS norec_sp"
    " %3"
    " WHERE sp.tglstruk BETWEEN ? AND ? AND sp.nostruk ILIKE '%RS%'"
    " ORDER BY sp.tglstruk, sp.nostruk, pr.namaproduk, spd.norec")
                                           .arg(GoodsReceiptColumns::price(), GoodsReceiptColumns::store(),
                                                GoodsReceiptColumns::linesFrom(),
                                                LineNumberColumn(QStringLiteral("spd.norec"),
                                                                 QStringLiteral("sp.tglstruk, sp.nostruk,"
                                                                                " pr.namaproduk, spd.norec")));

} // namespace

void frmCetakRekapPenerimaanBarang::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &view,
                                          const QString &strUser)
{
    printDocument(QStringLiteral("cr_RekapPenerimaanBarang2"), view, [&](ReportDesigner &report) {
        // The values fill the two question marks in order, start then end, as sent. A receipt of
        // 500 with two lines gives two rows that both carry 500 in totalharusdibayar and the same
        // norec_sp, so a plain sum would give 1000.
        bindQuery(report, ReceiptLinesOfPeriod, {tglAwal, tglAkhir});
        setTexts(report, {{QStringLiteral("txtUser"), strUser},
                          {QStringLiteral("txtPeriode"), IssuePeriodText(tglAwal, tglAkhir)}});
    });
}
