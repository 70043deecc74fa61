/*
 * Prints the stock-taking report from the closings of a period, going from each closing to its
 * counted products and their receipts. The conditions, their values and the sort order are added
 * to a fixed SELECT on each call. The heading shows the month of the end date.
 */
#include "modules/logistik/frmCetakStokOpname.h"

namespace {

// A counted product's expiry is that of its own receipt line (the same receipt, product
// and closing), the earliest of several, so a closing that several receipt lines carry
// lists each of its products once.
const QString CountedProducts = QStringLiteral(
    "SELECT pr.id AS kdproduk, sc.tglclosing, pr.namaproduk, ss.satuanstandar,"
    " spo.qtyproduksystem::text AS qtyproduksystem, spo.harganetto1::text AS harganetto1,"
    " (spo.qtyproduksystem * spo.harganetto1)::text AS total, sp.tglstruk, ru.namaruangan,"
    " (SELECT MIN(spdt.tglkadaluarsa) FROM strukpelayanandetail_t spdt"
    "   WHERE spdt.noclosingfk = sc.norec AND spdt.nostrukfk = spo.nostrukterimafk"
    "   AND spdt.objectprodukfk = spo.objectprodukfk) AS tglkadaluarsa"
    " FROM strukclosing_t sc"
    " LEFT JOIN stokprodukdetailopname_t spo ON spo.noclosingfk = sc.norec"
    " LEFT JOIN strukpelayanan_t sp ON sp.norec = spo.nostrukterimafk"
    " LEFT JOIN produk_m pr ON pr.id = spo.objectprodukfk"
    " LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk"
    " LEFT JOIN ruangan_m ru ON ru.id = spo.objectruanganfk");

} // namespace

void frmCetakStokOpname::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                               const QString &view, const QString &strUser)
{
    printStockReport(
        QStringLiteral("cr_LaporanStokOpname"),
        [&] {
            // The joins from the closing are outer ones, so a closing with no counted product
            // gives one row with null product columns; asking for a room removes it, since ru.id
            // is null there. The room's id follows its name in the order to keep two rooms of the
            // same name apart, and spo.norec fixes the order of otherwise equal rows.
            return QueryBuilder(CountedProducts)
                .periodAsSent(QStringLiteral("sc.tglclosing"), tglAwal, tglAkhir)
                .filter(QStringLiteral("ru.id = ?"), strIdRuangan)
                .tail(QStringLiteral("ORDER BY ru.namaruangan, spo.objectruanganfk, sc.tglclosing, pr.namaproduk,"
                                     " spo.norec"));
        },
        [&](ReportDesigner &report) {
            setTexts(report, {{QStringLiteral("txtPrintedBy"), strUser},
                              {QStringLiteral("txtPeriode"), monthText(tglAkhir)}});
        },
        view);
}
