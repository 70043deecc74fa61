/*
 * Builds two cashier queries from shared pieces. receiptRows lists receipts one by one;
 * paidServices lists paid service lines with the part the period's receipts took of them, and adds
 * the bills that have no registration. inPeriod limits each selection to the period and cashier,
 * byRoom narrows those that join a registration, and byCashier gives both results the same order.
 */
#include "modules/pendapatan/CashierReceiptQueries.h"

#include "data/CountedReceipts.h"
#include "modules/pendapatan/ReceiptJoins.h"

namespace CashierReceiptQueries {

namespace {

// Amounts leave as text in both halves of paidServices, since a union needs matching column types.
const QString Text = QStringLiteral("::text");

// The column by which the totals take each bill's amount due once, however many of its
// receipts are listed; NULL where each row is a part of its own (the paid services).
const QString AmountDueOnce = QStringLiteral("norec_sp");

// The counter's receipts of the period: a cancelled one and a company's payment are
// listed nowhere here.
QueryBuilder &inPeriod(QueryBuilder &query, const Filters &filters)
{
    // The query's text must define sbm and pg2. The query is changed in place, so callers may
    // ignore the returned reference.
    return query.periodAsSent(QStringLiteral("sbm.tglsbm"), filters.tglAwal, filters.tglAkhir)
        .where(CountedReceipts::atCounter())
        .filter(QStringLiteral("pg2.id = ?"), filters.idPegawai);
}

QueryBuilder &byRoom(QueryBuilder &query, const Filters &filters)
{
    // The text must define ru and pd. In receiptRows ru is the registration's last room, in
    // paidServices the visit's room, so the department is tested on a different room in each.
    return query.filter(QStringLiteral("ru.objectdepartemenfk = ?"), filters.idDept)
        .filter(QStringLiteral("pd.objectruanganlastfk = ?"), filters.idRuangan);
}

} // namespace

QueryBuilder receiptRows(const Filters &filters)
{
    QueryBuilder rows(
        QStringLiteral("SELECT %1, COALESCE(pd.noregistrasi, sp.nostruk) AS noregistrasi, sbm.tglsbm, ps.nocm,"
                       " COALESCE(ps.namapasien, sp.namapasien_klien) AS namapasien,"
                       " COALESCE(kp.kelompokpasien, 'Non Layanan') AS kelompokpasien, ru.namaruangan,"
                       " pg.namalengkap, pg2.id AS idkasir, pg2.namaexternal AS kasir, sbm.totaldibayar::text AS totaldibayar,"
                       " COALESCE(sp.totalprekanan, 0)::text AS hutangPenjamin,"
                       " %5::text AS totalharusdibayar, sp.norec AS %4,"
                       " lu.namaexternal AS namaLogin"
                       " FROM strukbuktipenerimaan_t sbm%2"
                       " INNER JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk%3"
                       " LEFT JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk"
                       " LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk"
                       " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
                       " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
                       " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk")
            .arg(ReceiptJoins::cashOrNot(QStringLiteral("sbm.totaldibayar"), Text), ReceiptJoins::paymentMethod(),
                 ReceiptJoins::receivingCashier(), AmountDueOnce,
                 ReceiptJoins::amountDueOnItsFirstRow(QStringLiteral(
                     "pg2.namaexternal, pg2.id, COALESCE(pd.noregistrasi, sp.nostruk), sbm.tglsbm, sbm.norec"))));
    inPeriod(rows, filters);
    // These five sort keys are the ones given to amountDueOnItsFirstRow above, so the row that
    // bears a bill's amount due is the first one listed. Change both together.
    byRoom(rows, filters).tail(byCashier() + QStringLiteral(", sbm.norec"));
    return rows;
}

UnionQuery paidServices(const Filters &filters)
{
    // A price of 100, discount 10, quantity 2 and jasa 5 give (100 - 10) * 2 + 5 = 185; a NULL
    // discount or jasa counts as 0.
    const QString amount =
        QStringLiteral("((pp.hargajual - COALESCE(pp.hargadiscount, 0)) * pp.jumlah + COALESCE(pp.jasa, 0))");
    // The three moments at the end are bound ahead of the values that inPeriod and byRoom add, in
    // the order their marks stand in the text, so moving a join can mean reordering them. Each
    // bill is joined to one receipt key, which keeps a service row from being repeated for every
    // receipt of its bill.
    QueryBuilder services(
        QStringLiteral("SELECT %1, %5, sbm.norec AS nosbm,"
                       " pd.noregistrasi, sbm.tglsbm, ps.nocm, ps.namapasien, kp.kelompokpasien,"
                       " ru.namaruangan, pg.namalengkap, pg2.id AS idkasir, pg2.namaexternal AS kasir,"
                       " %4 AS totaldibayar, COALESCE(sp.totalprekanan, 0) AS hutangPenjamin,"
                       " %4 AS totalharusdibayar, lu.namaexternal AS namaLogin"
                       " FROM pasiendaftar_t pd"
                       " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
                       " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec AND pp.strukfk IS NOT NULL"
                       " INNER JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk"
                       " INNER JOIN strukbuktipenerimaan_t sbm ON sbm.norec = %6%2%3"
                       " LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk"
                       " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
                       " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
                       " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk")
            .arg(ReceiptJoins::methodColumns(), ReceiptJoins::paymentMethod() + ReceiptJoins::billShareOfPeriod(),
                 ReceiptJoins::receivingCashier(), amount, ReceiptJoins::periodColumns(),
                 ReceiptJoins::counterReceiptKeyAtPeriodEnd()),
        {QueryBuilder::moment(filters.tglAkhir), QueryBuilder::moment(filters.tglAwal), QueryBuilder::moment(filters.tglAkhir)});
    inPeriod(services, filters);
    byRoom(services, filters);
    // Summed per receipt, then the period's part of the bill (what its receipts of the period took
    // of it, by method) is taken of the sum. A line's part is what the bill's lines up to it take
    // less what those before it took, each rounded, so the lines add up to it, to the cent.
    const QString upTo = QStringLiteral("SUM(SUM(x.totaldibayar)) OVER linesofbill");
    // The running total without the present line. If the period took 10.00 in cash of a bill with
    // three lines of 10.00, the totals 10, 20 and 30 take 3.33, 6.67 and 10.00, so the lines get
    // 3.33, 3.34 and 3.33.
    const QString before = QStringLiteral("(%1 - SUM(x.totaldibayar))").arg(upTo);
    const QString x = QStringLiteral("x");
    const auto part = [](const QString &upToLine, const QString &beforeLine) {
        return QStringLiteral("(%1 - %2)").arg(upToLine, beforeLine);
    };
    // The services query becomes the inner table x, so its values go along with its text.
    // hutangPenjamin belongs to the whole bill and is therefore grouped, not summed.
    QueryBuilder summed(QStringLiteral("SELECT %2::text AS tunai, %3::text AS nontunai,"
                                       " x.noregistrasi, x.tglsbm, x.nocm, x.namapasien, x.kelompokpasien,"
                                       " x.namaruangan, x.namalengkap, x.idkasir, x.kasir,"
                                       " SUM(x.totaldibayar)::text AS totaldibayar, x.hutangPenjamin::text AS hutangPenjamin,"
                                       " SUM(x.totalharusdibayar)::text AS totalharusdibayar, NULL::text AS %4,"
                                       " x.namaLogin"
                                       " FROM (%1) x")
                            .arg(services.text(),
                                 part(ReceiptJoins::periodCash(upTo, x), ReceiptJoins::periodCash(before, x)),
                                 part(ReceiptJoins::periodOther(upTo, x), ReceiptJoins::periodOther(before, x)),
                                 AmountDueOnce),
                        services.values());
    // The method columns, share, periodcash and periodother are grouped because the period's parts
    // use them outside a SUM. ROWS makes the running total grow line by line; the default frame
    // would take lines with equal sort keys together.
    summed.tail(QStringLiteral("GROUP BY x.noregistrasi, x.tglsbm, x.nocm, x.namapasien, x.kelompokpasien,"
                               " x.namaruangan, x.namalengkap, x.idkasir, x.kasir, x.hutangPenjamin, x.namaLogin,"
                               " x.nosbm, ")
                + ReceiptJoins::methodColumns(x) + QStringLiteral(", x.share, x.periodcash, x.periodother")
                + QStringLiteral(" WINDOW linesofbill AS (PARTITION BY x.nosbm ORDER BY x.namaruangan, x.namalengkap,"
                                 " x.kelompokpasien, x.noregistrasi, x.tglsbm, x.nocm, x.namapasien, x.idkasir, x.kasir,"
                                 " x.namaLogin ROWS UNBOUNDED PRECEDING)"));

    // A union matches columns by position, so these must keep the order of the selection above,
    // with '-' where a bill without registration has no value. sp.norec falls under norec_sp, by
    // which the totals take the amount due once.
    QueryBuilder withoutRegistration(
        QStringLiteral("SELECT %1, sp.nostruk, sbm.tglsbm, '-', sp.namapasien_klien, 'Non Layanan', '-', '-',"
                       " pg2.id, pg2.namaexternal, sbm.totaldibayar::text, COALESCE(sp.totalprekanan, 0)::text,"
                       " sp.totalharusdibayar::text, sp.norec, lu.namaexternal"
                       " FROM strukpelayanan_t sp"
                       " INNER JOIN strukbuktipenerimaan_t sbm ON sbm.norec = %4%2%3")
            .arg(ReceiptJoins::cashOrNot(QStringLiteral("sbm.totaldibayar"), Text), ReceiptJoins::paymentMethod(),
                 ReceiptJoins::receivingCashier(), ReceiptJoins::counterReceiptKeyAtPeriodEnd()),
        {QueryBuilder::moment(filters.tglAkhir)});
    // Keeps bills with a registration out of this half. byRoom is not applied, as the text has
    // neither ru nor pd.
    withoutRegistration.where(QStringLiteral("sp.noregistrasifk IS NULL"));
    inPeriod(withoutRegistration, filters);

    UnionQuery all;
    // The order is set on the union as a whole, and the first selection gives the column names it
    // sorts by.
    all.add(summed).add(withoutRegistration).tail(byCashier());
    return all;
}

QString byCashier()
{
    // These are output column names, so a query that ends with this text must select columns
    // called kasir, idkasir, noregistrasi and tglsbm.
    return QStringLiteral("ORDER BY kasir, idkasir, noregistrasi, tglsbm");
}

} // namespace CashierReceiptQueries
