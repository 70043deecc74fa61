/*
 * Builds the SQL of two receipt lists without running it. Both go through receipts(), which sets
 * the shared joins, period, filters and order behind the column list it is given. The detail also
 * joins two subqueries that sum the bill's service lines and sale lines, and reads their columns
 * through revenue(). The text is put together from templates, so the aliases in the column lists
 * have to match those in the joins.
 */
#include "modules/pendapatan/TransactionReceiptQueries.h"

#include "data/CountedReceipts.h"
#include "modules/pendapatan/ReceiptJoins.h"

namespace TransactionReceiptQueries {

namespace {

// receipts() puts the payment method's join at %1 and the receiving cashier's at %2. The bill is
// an inner join, so a receipt without one drops out. The registration and what hangs on it are
// left joins, so a bill without a registration keeps its receipt, with NULLs there.
const QString Receipts = QStringLiteral(
    " FROM strukbuktipenerimaan_t sbm%1"
    " INNER JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk%2"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk"
    " LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");

// The columns both reports share; payerClass is the text of a bill without a registration.
QString receiptColumns(const QString &payerClass)
{
    // Without a registration the bill number stands in for the registration number, and the name
    // written on the bill for the patient's. The text ends in a comma, so the caller has to add at
    // least one more column. payerClass is written into the SQL between quotes and not bound; both
    // callers pass a literal.
    return QStringLiteral("%1, COALESCE(pd.noregistrasi, sp.nostruk) AS noregistrasi, sbm.tglsbm, ps.nocm,"
                          " COALESCE(ps.namapasien, sp.namapasien_klien) AS namapasien,"
                          " COALESCE(kp.kelompokpasien, '%2') AS kelompokpasien, ru.namaruangan, pg.namalengkap,"
                          " pg2.id AS idkasir, pg2.namalengkap AS kasir, sbm.totaldibayar::text AS totaldibayar,"
                          " sp.norec AS norec_sp,")
        .arg(ReceiptJoins::cashOrNot(QStringLiteral("sbm.totaldibayar"), QStringLiteral("::text")), payerClass);
}

// The cashier's id follows the name in the order, so two cashiers of the same name do not mix
// their rows. The receipt's own key comes last and settles ties. amountDue() repeats this order
// and has to change with it.
QueryBuilder receipts(const QString &select, const QString &moreJoins, const Filters &filters)
{
    // moreJoins stands last because its subqueries join on sp.norec, which Receipts brings in.
    QueryBuilder rows(select
                      + Receipts.arg(ReceiptJoins::paymentMethod(), ReceiptJoins::receivingCashier())
                      + moreJoins);
    // The doctor and room conditions test the left-joined registration. Once one of them applies,
    // receipts of bills without a registration drop out, as NULL equals nothing.
    rows.periodAsSent(QStringLiteral("sbm.tglsbm"), filters.tglAwal, filters.tglAkhir)
        .where(CountedReceipts::atCounter())
        .filter(QStringLiteral("pd.objectpegawaifk = ?"), filters.idDokter)
        .filter(QStringLiteral("pd.objectruanganlastfk = ?"), filters.idRuangan)
        .filter(QStringLiteral("pg2.id = ?"), filters.idKasir)
        .tail(QStringLiteral("ORDER BY kasir, idkasir, pd.noregistrasi, sp.nostruk, sbm.tglsbm, sbm.norec"));
    return rows;
}

// A bill's total of its lines of the product groups, as text.
QString groupSum(const QString &column, const QString &groups, const QString &amount)
{
    // A line whose product has no group adds 0, because NULL IN (...) is not true.
    return QStringLiteral("SUM(CASE WHEN %1 IN (%2) THEN %3 ELSE 0 END)").arg(column, groups, amount);
}

// Service lines per bill: net of the discount (a NULL discount is none); the prescription
// lines' price with their fee (a NULL fee is none).
const QString ServiceLines = QStringLiteral(
    " LEFT JOIN (SELECT pp.strukfk, %1 AS karcis, %2 AS konsul, %3 AS tindakan, %4 AS lab, %5 AS radiologi,"
    " SUM(CASE WHEN pp.aturanpakai IS NOT NULL THEN pp.hargajual * pp.jumlah + COALESCE(pp.jasa, 0) ELSE 0 END)"
    " AS farmasi"
    " FROM pelayananpasien_t pp"
    " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
    " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " LEFT JOIN kelompokproduk_m kpr ON kpr.id = jp.objectkelompokprodukfk"
    " WHERE pp.strukfk IS NOT NULL GROUP BY pp.strukfk) services ON services.strukfk = sp.norec");

// Grouping by bill gives at most one row per bill, so the join adds columns to a receipt but no
// rows. A bill without sale lines finds no row, and revenue() turns its NULLs into 0.
const QString SaleLines = QStringLiteral(
    " LEFT JOIN (SELECT spd.nostrukfk, %1 AS nl_akomodasi, %2 AS nl_farmasi, %3 AS nl_laundry, %4 AS nl_jenazah"
    " FROM strukpelayanandetail_t spd"
    " LEFT JOIN produk_m pr2 ON pr2.id = spd.objectprodukfk"
    " LEFT JOIN detailjenisproduk_m djp2 ON djp2.id = pr2.objectdetailjenisprodukfk"
    " LEFT JOIN jenisproduk_m jp2 ON jp2.id = djp2.objectjenisprodukfk"
    " LEFT JOIN kelompokproduk_m kpr2 ON kpr2.id = jp2.objectkelompokprodukfk"
    " WHERE spd.nostrukfk IS NOT NULL GROUP BY spd.nostrukfk) sales ON sales.nostrukfk = sp.norec");

QString transactionReceiptQueriesServiceLines()
{
    // The discount comes off the line once, not per unit: 2 at 50,000 with a discount of 10,000
    // count 90,000.
    const QString net = QStringLiteral("pp.hargajual * pp.jumlah - COALESCE(pp.hargadiscount, 0)");
    const QString group = QStringLiteral("kpr.id");
    // The arguments follow %1 to %5 of the template: karcis, konsul, tindakan, lab, radiologi. The
    // group lists do not overlap, so a line counts in at most one of these five. The farmasi
    // column takes no argument, as it goes by aturanpakai and not by group.
    return ServiceLines.arg(groupSum(group, QStringLiteral("25"), net), groupSum(group, QStringLiteral("26"), net),
                            groupSum(group, QStringLiteral("3, 4, 8, 9, 10, 11, 13, 14"), net),
                            groupSum(group, QStringLiteral("1"), net), groupSum(group, QStringLiteral("2"), net));
}

QString transactionReceiptQueriesSaleLines()
{
    // Sale lines count unit price times quantity with no discount. Group 25 goes to nl_akomodasi
    // here, while among the service lines it goes to karcis.
    const QString amount = QStringLiteral("spd.hargasatuan * spd.qtyproduk");
    const QString group = QStringLiteral("kpr2.id");
    return SaleLines.arg(groupSum(group, QStringLiteral("25"), amount), groupSum(group, QStringLiteral("24"), amount),
                         groupSum(group, QStringLiteral("20"), amount), groupSum(group, QStringLiteral("16"), amount));
}

// A bill's amount due on the first of its receipts' rows as they print, in the order of
// receipts().
QString amountDue()
{
    // These are the ORDER BY keys of receipts(), with the alias kasir written out as
    // pg2.namalengkap. If the two lists drift apart, the amount can fall on a receipt that does
    // not print first for its bill.
    return ReceiptJoins::amountDueOnItsFirstRow(
        QStringLiteral("pg2.namalengkap, pg2.id, pd.noregistrasi, sp.nostruk, sbm.tglsbm, sbm.norec"));
}

// A bill's revenue column, 0 when it has no line of that kind.
QString revenue(const QString &column)
{
    // The alias is the part after the dot: "sales.nl_farmasi" gives COALESCE(sales.nl_farmasi,
    // 0)::text AS nl_farmasi.
    return QStringLiteral("COALESCE(%1, 0)::text AS %2").arg(column, column.section(u'.', 1));
}

} // namespace

QueryBuilder summary(const Filters &filters)
{
    // The registration is tested first, so a registration's bill stays "Pelayanan Umum" whatever
    // its number begins with. PostgreSQL folds unquoted aliases to lower case, so hutangPenjamin
    // and namaLogin come back under the same names as in detail().
    return receipts(QStringLiteral("SELECT CASE WHEN pd.noregistrasi IS NOT NULL THEN 'Pelayanan Umum'"
                                   " WHEN left(sp.nostruk, 2) = 'NL' THEN 'Laundry'"
                                   " WHEN left(sp.nostruk, 2) = 'OB' THEN 'Farmasi' END AS jenistransaksi, ")
                        + receiptColumns(QStringLiteral("Non Layanan"))
                        + QStringLiteral(" COALESCE(sp.totalprekanan, 0)::text AS hutangPenjamin,"
                                         " %1::text AS totalharusdibayar, lu.namauser AS namaLogin")
                              .arg(amountDue()),
                    QString(), filters);
}

QueryBuilder detail(const Filters &filters)
{
    QStringList columns;
    // These names have to match the aliases given inside the two subqueries, "sales" and
    // "services".
    for (const char *column : {"sales.nl_akomodasi", "sales.nl_farmasi", "sales.nl_laundry", "sales.nl_jenazah",
                               "services.karcis", "services.konsul", "services.tindakan", "services.lab",
                               "services.radiologi", "services.farmasi"})
        columns << revenue(QString::fromLatin1(column));
    // Here arg() applies to the last literal only; the placeholders of receiptColumns() are
    // already filled when the texts are joined.
    return receipts(QStringLiteral("SELECT ") + receiptColumns(QStringLiteral("non layanan"))
                        + QStringLiteral(" %1, COALESCE(sp.totalprekanan, 0)::text AS hutangpenjamin,"
                                         " %2::text AS totalharusdibayar, lu.namauser AS namalogin")
                              .arg(columns.join(QStringLiteral(", ")), amountDue()),
                    transactionReceiptQueriesServiceLines() + transactionReceiptQueriesSaleLines(), filters);
}

} // namespace TransactionReceiptQueries
