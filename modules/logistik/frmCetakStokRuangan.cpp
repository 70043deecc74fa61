/*
 * Prints the present stock in two layers of SQL: an inner query picks the stock rows, narrowed to
 * one room if asked, and an outer one adds them up by room, product and net price. The room
 * condition sits in the inner query, so other rooms' rows do not reach the sums. There is no
 * period, as the report takes the table as it stands.
 */
#include "modules/logistik/frmCetakStokRuangan.h"

namespace {

// The inner joins keep only stock rows whose receipt, product, product kind, origin,
// unit and room exist.
const QString StockRows = QStringLiteral(
    "SELECT spd.objectprodukfk AS kdproduk, pr.kdproduk AS kdinternal, pr.kodebmn, pr.namaproduk,"
    " ss.satuanstandar, spd.qtyproduk, spd.harganetto1, spd.objectruanganfk, ru.namaruangan"
    " FROM stokprodukdetail_t spd"
    " INNER JOIN strukpelayanan_t sp ON sp.norec = spd.nostrukterimafk"
    " INNER JOIN produk_m pr ON pr.id = spd.objectprodukfk"
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " INNER JOIN asalproduk_m ap ON ap.id = spd.objectasalprodukfk"
    " INNER JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk"
    " INNER JOIN ruangan_m ru ON ru.id = spd.objectruanganfk");

// One row per room, product and net price; total is the summed quantity at that price.
const QString PerProductAndPrice = QStringLiteral(
    "SELECT x.kdproduk, x.kdinternal, x.kodebmn, x.namaproduk, x.satuanstandar,"
    " SUM(x.qtyproduk)::text AS qtyproduk, x.harganetto1::text AS harganetto1,"
    " (SUM(x.qtyproduk) * x.harganetto1)::text AS total, x.objectruanganfk, x.namaruangan"
    " FROM (%1) x"
    " GROUP BY x.kdproduk, x.kdinternal, x.kodebmn, x.namaproduk, x.satuanstandar, x.harganetto1,"
    " x.objectruanganfk, x.namaruangan"
    " ORDER BY x.namaruangan, x.objectruanganfk, x.namaproduk, x.kdproduk, x.harganetto1");

} // namespace

void frmCetakStokRuangan::Cetak(const QString &strIdRuangan, const QString &view, const QString &strUser)
{
    printStockReport(
        QStringLiteral("cr_LaporanStokRuangan"),
        [&] {
            const QueryBuilder inner = QueryBuilder(StockRows).filter(QStringLiteral("ru.id = ?"), strIdRuangan);
            // The inner text replaces %1 and its values go along; this fits because the outer text
            // has no question mark of its own. Stock rows of 5 and 7 at price 1000 become one row
            // with quantity 12 and total 12000, while 3 at 1100 stay a row of their own with 3300.
            return QueryBuilder(PerProductAndPrice.arg(inner.text()), inner.values());
        },
        [&](ReportDesigner &report) {
            setTexts(report, {{QStringLiteral("txtPrintedBy"), strUser}});
        },
        view);
}
