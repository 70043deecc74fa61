/*
 * Prints the inventory recap by handing a shared report routine two steps: one builds the query,
 * the other fills the heading texts. Both steps use the same month text and query object, which
 * live in the calling method, so the query step has to run before the text step. The room's name
 * in the heading is read by running the finished query once more.
 */
#include "modules/logistik/frmCetakLaporanPersediaan.h"

#include "data/Koneksi.h"
#include "data/Recordset.h"

namespace {

// Unit, closing and room are outer joins, so a missing unit or room name leaves a null and does
// not drop the recap row; a missing product does drop it. Quantities, prices and values reach the
// report as text.
const QString RecapRows = QStringLiteral(
    "SELECT pr.kdproduk, pr.kodebmn, rp.produkfk, pr.namaproduk, sas.satuanstandar,"
    " rp.bawal::text AS bawal, rp.hargaawal::text AS hargaawal, rp.jumlahawal::text AS jumlahawal,"
    " rp.bpenerimaan::text AS bpenerimaan, rp.hargapenerimaan::text AS hargapenerimaan,"
    " rp.jumlahpenerimaan::text AS jumlahpenerimaan, rp.bpengeluaran::text AS bpengeluaran,"
    " rp.hargapengeluaran::text AS hargapengeluaran, rp.jumlahpengeluaran::text AS jumlahpengeluaran,"
    " rp.bakhir::text AS bakhir, rp.hargaakhir::text AS hargaakhir, rp.jumlahakhir::text AS jumlahakhir,"
    " rp.sumberdana, rp.tglmasuk, rp.tglkeluar, sc.tglclosing, rp.objectruanganfk, ru.namaruangan"
    " FROM rekappersediaan_t rp"
    " INNER JOIN produk_m pr ON pr.id = rp.produkfk"
    " LEFT JOIN satuanstandar_m sas ON sas.id = pr.objectsatuanstandarfk"
    " LEFT JOIN strukclosing_t sc ON sc.norec = rp.strukclosingfk"
    " LEFT JOIN ruangan_m ru ON ru.id = rp.objectruanganfk");

// "ALL" unless one room is asked for; then that room's name, taken from the first row
// (still "ALL" while the room has none in the period).
QString roomText(const QueryBuilder &query, const QString &strIdRuangan)
{
    const QString all = QStringLiteral("ALL");
    if (strIdRuangan.isEmpty())
        return all;
    // This runs the whole report query again, so the period and room conditions must already be in
    // it.
    const Recordset room = Koneksi::rowsOf(query.text(), query.values());
    if (room.eof())
        return all;
    return room.field(QStringLiteral("namaruangan")).toString();
}

} // namespace

void frmCetakLaporanPersediaan::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                                      const QString &view, const QString &strUser)
{
    QString month;
    QueryBuilder rows(RecapRows);
    printStockReport(
        QStringLiteral("cr_LaporanPersediaan"),
        [&] {
            // The month text comes first: a start that is no date ends the member before any query.
            month = indonesianMonthText(tglAwal);
            // The chain changes rows itself and the lambda then returns a copy, so roomText can
            // still use the same conditions afterwards.
            rows.periodAsSent(QStringLiteral("sc.tglclosing"), tglAwal, tglAkhir)
                .filter(QStringLiteral("rp.objectruanganfk = ?"), strIdRuangan)
                .tail(QStringLiteral("ORDER BY ru.namaruangan, rp.objectruanganfk, pr.namaproduk, rp.produkfk,"
                                     " sc.tglclosing"));
            return rows;
        },
        [&](ReportDesigner &report) {
            setTexts(report, {{QStringLiteral("txtPrintedBy"), strUser},
                              {QStringLiteral("txtPeriode"), month},
                              {QStringLiteral("txtRuangan"), roomText(rows, strIdRuangan)}});
        },
        view);
}
