/*
 * Lists the goods issue lines of a period, one row per line with its rooms, product groups and
 * total. The fixed part of the query is text built once; Cetak adds the period, the rooms, the
 * kind of request and the sort through a QueryBuilder and binds the outcome. The period is tested
 * on the issue's stored date, not on the formatted text column of the same name.
 */
#include "modules/logistik/frmCetakDaftarPengeluaranBarang.h"

#include "data/QueryBuilder.h"
#include "modules/logistik/IssuePeriodText.h"
#include "modules/logistik/LineNumberColumn.h"

namespace {

// Used for both the line numbers and the final ORDER BY, so that the two agree. It must stay above
// IssueLines, because constants in one source file are initialised in the order they stand and
// IssueLines reads it. The line key comes last to give lines of the same product in one issue a
// fixed order.
const QString LineOrder = QStringLiteral("sp.nokirim, pr.namaproduk, kp.norec");

// Here the issue header is sp. The product kind is read once more as jenisproduk2, so no
// two columns share a name; the order's date stands in for the issue's when there is one.
const QString IssueLines =
    QStringLiteral("SELECT %1, sp.norec, pr.id AS kodebarang, pr.kdproduk AS kdsirs, pr.namaproduk, sp.nokirim,"
                   " sp.jenispermintaanfk, to_char(sp.tglkirim, 'DD-MM-YYYY') AS tglkirim, ss.satuanstandar,"
                   " kp.qtyproduk, kp.hargasatuan::text AS hargasatuan, ru.namaruangan AS ruanganasal,"
                   " ru2.namaruangan AS ruangantujuan, (kp.qtyproduk * kp.hargasatuan)::text AS total,"
                   " pr.objectdetailjenisprodukfk, djp.detailjenisproduk, djp.objectjenisprodukfk, jp.jenisproduk,"
                   " jp.jenisproduk AS jenisproduk2, jp.objectkelompokprodukfk, kps.kelompokproduk,"
                   " kp.objectasalprodukfk, ap.asalproduk,"
                   " to_char(COALESCE(so.tglorder, sp.tglkirim), 'DD-MM-YYYY') AS tglorder"
                   " FROM strukkirim_t sp"
                   " LEFT JOIN kirimproduk_t kp ON kp.nokirimfk = sp.norec"
                   " LEFT JOIN strukorder_t so ON so.norec = sp.noorderfk"
                   " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipengirimfk"
                   " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganasalfk"
                   " LEFT JOIN ruangan_m ru2 ON ru2.id = sp.objectruangantujuanfk"
                   " LEFT JOIN produk_m pr ON pr.id = kp.objectprodukfk"
                   " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
                   " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
                   " LEFT JOIN kelompokproduk_m kps ON kps.id = jp.objectkelompokprodukfk"
                   " LEFT JOIN asalproduk_m ap ON ap.id = kp.objectasalprodukfk"
                   " LEFT JOIN satuanstandar_m ss ON ss.id = kp.objectsatuanstandarfk")
        .arg(LineNumberColumn(QStringLiteral("kp.norec"), LineOrder));

} // namespace

void frmCetakDaftarPengeluaranBarang::Cetak(const QString &tglAwal, const QString &tglAkhir,
                                            const QString &idRuanganAsal, const QString &idRuanganTuj,
                                            const QString &jenisPengiriman, const QString &view,
                                            const QString &strUser)
{
    printDocument(QStringLiteral("cr_DaftarPengeluaranBarang"), view, [&](ReportDesigner &report) {
        // An issue of 5 May made for an order of 3 May shows 03-05 as its order date; without an
        // order it shows 05-05.
        QueryBuilder query(IssueLines);
        // The fixed condition on a positive quantity also removes issues without lines, which the
        // left join would otherwise keep as a row with an empty quantity.
        query.periodAsSent(QStringLiteral("sp.tglkirim"), tglAwal, tglAkhir)
            .filter(QStringLiteral("ru.id = ?"), idRuanganAsal)
            .filter(QStringLiteral("ru2.id = ?"), idRuanganTuj)
            .filter(QStringLiteral("sp.jenispermintaanfk = ?"), jenisPengiriman)
            .where(QStringLiteral("kp.qtyproduk > 0 AND sp.objectkelompoktransaksifk = 34"))
            .tail(QStringLiteral("ORDER BY ") + LineOrder);
        // Text and values come from the same builder, so each placeholder meets its own value.
        bindQuery(report, query.text(), query.values());
        setTexts(report, {{QStringLiteral("txtUser"), strUser},
                          {QStringLiteral("txtPeriode"), IssuePeriodText(tglAwal, tglAkhir)}});
    });
}
