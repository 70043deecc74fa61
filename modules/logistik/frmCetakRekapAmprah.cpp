#include "modules/logistik/frmCetakRekapAmprah.h"

#include "data/QueryBuilder.h"
#include "printing/engine/RegionalFormat.h"
#include "text/DateText.h"

namespace {

// A row stands for the alike lines of one issue: its amount counts each of them. The rows
// come by department and room, the groups the recap prints them in.
const QString Requisitions = QStringLiteral(
    "SELECT dp2.namadepartemen, ru2.namaruangan AS ruangantujuan, djp.id AS jenis, djp.detailjenisproduk,"
    " count(sk.nokirim) AS qty, (kp.hargasatuan * kp.qtyproduk * count(sk.nokirim))::text AS total"
    " FROM strukkirim_t sk"
    " LEFT JOIN kirimproduk_t kp ON kp.nokirimfk = sk.norec"
    " LEFT JOIN produk_m pr ON pr.id = kp.objectprodukfk"
    " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " LEFT JOIN ruangan_m ru2 ON ru2.id = sk.objectruangantujuanfk"
    " LEFT JOIN departemen_m dp2 ON dp2.id = ru2.objectdepartemenfk");

// "Bulan " and the month of the period's start in the workstation's language.
QString monthText(const QString &tglAwal)
{
    const QDate start = DateOfText(tglAwal);
    return QStringLiteral("Bulan ") + RegionalFormat::monthName(start.month()) + u' ' + QString::number(start.year());
}

} // namespace

void frmCetakRekapAmprah::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &view,
                                const QString &)
{
    printDocument(QStringLiteral("cr_RekapPengeluaranBarang"), view, [&](ReportDesigner &report) {
        QueryBuilder query(Requisitions);
        query.periodAsSent(QStringLiteral("sk.tglkirim"), tglAwal, tglAkhir)
            .where(QStringLiteral("sk.jenispermintaanfk IN (1, 2) AND dp2.id IN (16, 18, 24, 3, 17, 35, 25, 28)"
                                  " AND kp.hargasatuan <> 0 AND kp.qtyproduk <> 0"))
            .tail(QStringLiteral("GROUP BY dp2.namadepartemen, ru2.namaruangan, djp.id, djp.detailjenisproduk,"
                                 " kp.hargasatuan, kp.qtyproduk, sk.nokirim"
                                 " ORDER BY dp2.namadepartemen, ru2.namaruangan, sk.nokirim, djp.id,"
                                 " kp.hargasatuan, kp.qtyproduk"));
        const QString month = monthText(tglAwal);
        bindQuery(report, query.text(), query.values());
        setTexts(report, {{QStringLiteral("txtBulan"), month}});
    });
}
