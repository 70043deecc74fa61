/*
 * Prints the recap of issues from room 50, using one query assembled in advance and two bounds cut
 * to the minute on each call. The cut and the SQL belong together: the code drops the seconds, and
 * the query adds one minute to the end and compares with less than.
 */
#include "modules/logistik/frmCetakRekapPengeluaranBarang.h"

#include "modules/logistik/GoodsIssueColumns.h"
#include "modules/logistik/IssuePeriodText.h"
#include "modules/logistik/LineNumberColumn.h"
#include "text/DateText.h"

namespace {

const QString RekapPengeluaranBarangLineOrder = QStringLiteral("sk.tglkirim, sk.nokirim, pr.namaproduk, kp.norec");

// The bounds are minutes: the end minute is taken whole, up to its last second.
const QString IssuesFromMainStore =
    QStringLiteral("SELECT %1, sk.tglkirim, so.tglorder, sk.nokirim, so.noorder, jp.name, ru.namaruangan,"
                   " ru2.namaruangan AS namaruangantujuan, pg.namalengkap, pr.kdproduk, pr.namaproduk,"
                   " pr.kdproduk || ' - ' || pr.namaproduk AS produk, ss.satuanstandar, kp.qtyproduk, kp.qtyorder,"
                   " kp.hargasatuan::text AS hargasatuan, sk.keteranganlainnyakirim, %2"
                   " %3"
                   " WHERE sk.tglkirim >= CAST(? AS timestamp)"
                   " AND sk.tglkirim < CAST(? AS timestamp) + interval '1 minute' AND ru.id = 50"
                   " ORDER BY %4")
        .arg(LineNumberColumn(QStringLiteral("kp.norec"), RekapPengeluaranBarangLineOrder), GoodsIssueColumns::roomsAndSigners(),
             GoodsIssueColumns::linesFrom(), RekapPengeluaranBarangLineOrder);

QString minuteOf(const QString &moment)
{
    // An end of 14:30:45 becomes 14:30, and the query then takes everything before 14:31:00, an
    // issue at 14:30:59 included.
    return DateTimeOfText(moment).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

void frmCetakRekapPengeluaranBarang::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &view,
                                           const QString &strUser)
{
    printDocument(QStringLiteral("cr_RekapPengeluaranBarang2"), view, [&](ReportDesigner &report) {
        bindQuery(report, IssuesFromMainStore, {minuteOf(tglAwal), minuteOf(tglAkhir)});
        setTexts(report, {{QStringLiteral("txtUser"), strUser},
                          {QStringLiteral("txtPeriode"), IssuePeriodText(tglAwal, tglAkhir)}});
    });
}
