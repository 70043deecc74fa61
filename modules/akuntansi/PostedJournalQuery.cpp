/*
 * Builds the SQL for one posted journal in two shapes: summary adds its lines up per account,
 * detail lists the source transactions behind them. Both start from the same FROM text, which
 * joins postings to their lines and accounts. For the detail, partsOf turns the journal's kind
 * into a list of Part values, select makes a query of each with the journal number bound, and a
 * union puts them under one outer order. Parts united for one kind must therefore give the same
 * number of columns in the same order.
 */
#include "modules/akuntansi/PostedJournalQuery.h"

#include "data/UnionQuery.h"

#include <QList>

namespace PostedJournalQuery {

namespace {

using PostedJournalKind::Source;

// A posting is joined to all its lines, so one with a debit and a credit line gives two rows; the
// detail's line filters keep one side, while the summary adds up both.
const QString PostedJournalQueryLines = QStringLiteral(" FROM postingjurnaltransaksi_t pj"
                                     " INNER JOIN postingjurnaltransaksid_t pjd ON pj.norec = pjd.norecrelated"
                                     " INNER JOIN chartofaccount_m coa ON coa.id = pjd.objectaccountfk");

// What one part of the detail reads: the joins after the journal's lines, its
// line filter and the expressions of its columns. Amounts go out as decimal
// text.
struct Part {
    // The parts fill this struct by position. As every field is a QString, a field moved or
    // inserted here shifts the SQL of the initialisers below without a compile error.
    QString joins;
    QString lineFilter;
    QString namaruangan;
    QString noMR;
    QString namapasien;
    QString produkfk;
    QString hargaPP;
    QString jumlah;
    QString total;
    QString namaaccount = QStringLiteral("coa.namaaccount");
    // The columns after the ten, which no field shows.
    QString more;
};

// Inner joins throughout: a posting shows only when its norecrelated is a service row with a
// visit, a registration, a patient and a room. This also keeps postings of other sources out of
// the part.
const QString ServiceJoins = QStringLiteral(" INNER JOIN pelayananpasien_t pp ON pj.norecrelated = pp.norec"
                                            " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
                                            " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
                                            " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
                                            " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");
// A receipt's payment line and the bill it pays.
const QString PaymentJoins = QStringLiteral(" INNER JOIN strukbuktipenerimaancarabayar_t sbmc ON pj.norecrelated = "
                                            "sbmc.norec"
                                            " INNER JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sbmc.nosbmfk"
                                            " LEFT JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk");
const QString Price = QStringLiteral("COALESCE(pp.hargajual, 0)");
const QString Discount = QStringLiteral("COALESCE(pp.hargadiscount, 0)");
const QString Fee = QStringLiteral("COALESCE(pp.jasa, 0)");
// Must stand below Price and Fee, since these constants are initialised in the order they are
// written. A price of 10000, a quantity of 3 and a fee of 500 give 30500.
const QString ServicePrice = Price + QStringLiteral(" * pp.jumlah + ") + Fee;
const QString Registration = QStringLiteral("pd.noregistrasi || '/' || ps.nocm");
// A null amount fails this test just as a zero does, so such lines drop out too.
const QString Credit = QStringLiteral("pjd.hargasatuank <> 0");
const QString Debit = QStringLiteral("pjd.hargasatuand <> 0");
const QString LineAmounts = QStringLiteral(", pjd.hargasatuank::text AS hargasatuank, "
                                           "pjd.hargasatuand::text AS hargasatuand");

// The unshown columns of the non-cash, cash and payables parts: the posted row
// and its state.
QString postedRow(const QString &statusenabled, const QString &norec, const QString &totalprekanan)
{
    // Parts without a totalprekanan of their own pass 0, so that the columns still match in a
    // union.
    return LineAmounts + QStringLiteral(", pj.deskripsiproduktransaksi, ") + statusenabled +
           QStringLiteral(" AS statusenabled, ") + norec + QStringLiteral(" AS norec, (") + totalprekanan +
           QStringLiteral(")::text AS totalprekanan");
}

QueryBuilder select(const Part &part, const QString &noJurnal)
{
    // The parentheses around the amounts are needed because ::text binds tighter than arithmetic:
    // in a * b + c::text only c would be cast.
    QueryBuilder query(QStringLiteral("SELECT ") + part.namaruangan + QStringLiteral(" AS namaruangan, ") + part.noMR +
                       QStringLiteral(" AS noMR, ") + part.namapasien + QStringLiteral(" AS namapasien, ") +
                       part.produkfk + QStringLiteral(" AS produkfk, pj.namaproduktransaksi AS keteranganlainnya, (") +
                       part.hargaPP + QStringLiteral(")::text AS hargaPP, (") + part.jumlah +
                       QStringLiteral(")::text AS jumlah, (") + part.total +
                       QStringLiteral(")::text AS Total, coa.noaccount, ") + part.namaaccount +
                       QStringLiteral(" AS namaaccount, pjd.objectaccountfk AS accountid, pj.nojurnal") + part.more +
                       PostedJournalQueryLines + part.joins);
    // Each part has its own placeholder, so a union of three parts binds the same number three
    // times.
    query.where(QStringLiteral("pj.nojurnal_intern = ?"), {noJurnal}).where(part.lineFilter);
    return query;
}

Part serviceLine(const QString &hargaPP, const QString &total, const QString &more)
{
    return Part{ServiceJoins,
                Credit,
                QStringLiteral("ru.namaruangan"),
                Registration,
                QStringLiteral("ps.namapasien"),
                QStringLiteral("pp.produkfk"),
                hargaPP,
                QStringLiteral("pp.jumlah"),
                total,
                QStringLiteral("coa.namaaccount"),
                more};
}

// Two sources make up the daily revenue: patient services, and the detail rows of bills whose
// number starts with OB. The latter are read without a registration, so the room and the name come
// from the bill itself.
QList<Part> dailyRevenue()
{
    return {
        serviceLine(Price, ServicePrice, LineAmounts),
        Part{QStringLiteral(" INNER JOIN strukpelayanandetail_t spd ON pj.norecrelated = "
                            "spd.norec"
                            " INNER JOIN strukpelayanan_t sp ON sp.norec = spd.nostrukfk"
                            " INNER JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"),
             Credit + QStringLiteral(" AND left(sp.nostruk, 2) = 'OB'"), QStringLiteral("ru.namaruangan"),
             QStringLiteral("sp.nostruk"), QStringLiteral("sp.namapasien_klien"), QStringLiteral("spd.objectprodukfk"),
             QStringLiteral("spd.hargasatuan"), QStringLiteral("spd.qtyproduk"),
             QStringLiteral("spd.hargasatuan * spd.qtyproduk + spd.hargatambahan"), QStringLiteral("coa.namaaccount"),
             LineAmounts},
    };
}

QList<Part> priceDifference()
{
    // The debit amount when it is not zero, else the credit amount: a line with debit 0 and credit
    // 30500 gives 30500.
    const QString lineAmount = QStringLiteral("CASE WHEN pjd.hargasatuand <> 0 THEN pjd.hargasatuand "
                                              "ELSE pjd.hargasatuank END");
    Part part =
        serviceLine(Price + QStringLiteral(" - ") + Discount,
                    QStringLiteral("(") + Price + QStringLiteral(" - ") + Discount + QStringLiteral(") * pp.jumlah"),
                    QStringLiteral(", (") + lineAmount + QStringLiteral(")::text AS hargaPJ"));
    // Replaces the filter serviceLine has set. The line is compared with price times quantity plus
    // fee, and the discount has no part in it: with 10000, 3 and 500 a line of 30500 is left out
    // and one of 30000 is listed. A null quantity makes the comparison null, which leaves the row
    // out as well.
    part.lineFilter = Credit + QStringLiteral(" AND ") + lineAmount + QStringLiteral(" <> ") + ServicePrice;
    return {part};
}

QList<Part> nonCashRevenue()
{
    // The discount itself is the amount here: 1000 off each of 3 units gives a hargaPP of 1000 and
    // a Total of 3000. This part reads credit lines, the two below read debit lines.
    Part discounts =
        serviceLine(Discount, Discount + QStringLiteral(" * pp.jumlah"),
                    postedRow(QStringLiteral("pp.statusenabled"), QStringLiteral("pp.norec"), QStringLiteral("0")));
    // A bill has no single product, so it goes out with product 0 and quantity 1, and hargaPP and
    // Total are both the posted debit. The CASE is needed because appending a null namarekanan
    // would make the whole account name null.
    const Part bills{
        QStringLiteral(" INNER JOIN strukpelayanan_t sp ON pj.norecrelated = sp.norec"
                       " INNER JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk"
                       " LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk"
                       " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
                       " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"),
        Debit,
        QStringLiteral("ru.namaruangan"),
        Registration,
        QStringLiteral("ps.namapasien"),
        QStringLiteral("0"),
        QStringLiteral("pjd.hargasatuand"),
        QStringLiteral("1"),
        QStringLiteral("pjd.hargasatuand"),
        QStringLiteral("CASE WHEN rkn.id IS NULL THEN coa.namaaccount ELSE "
                       "coa.namaaccount || ' -> ' || rkn.namarekanan END"),
        postedRow(QStringLiteral("sp.statusenabled"), QStringLiteral("sp.norec"), QStringLiteral("sp.totalprekanan"))};
    // A receipt of several payment lines is posted once per line: each shows its
    // own amount.
    const Part receipts{PaymentJoins + QStringLiteral(" LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk"),
                        Debit,
                        QStringLiteral("'-'"),
                        QStringLiteral("ps.nocm"),
                        QStringLiteral("ps.namapasien"),
                        QStringLiteral("0"),
                        QStringLiteral("sbmc.totaldibayar"),
                        QStringLiteral("1"),
                        QStringLiteral("sbmc.totaldibayar"),
                        QStringLiteral("coa.namaaccount"),
                        postedRow(QStringLiteral("sbm.statusenabled"), QStringLiteral("sbmc.norec"),
                                  QStringLiteral("sp.totalprekanan"))};
    return {discounts, bills, receipts};
}

QList<Part> cashReceipts()
{
    // The left joins after the receipt keep a payment that has no bill or no registration: it
    // still shows its amount, with the missing room or name null. Inner joins there would drop it
    // from the report.
    return {Part{PaymentJoins + QStringLiteral(" LEFT JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk"
                                               " LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk"
                                               " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"),
                 Debit, QStringLiteral("ru.namaruangan"), QStringLiteral("sbm.nosbm"), QStringLiteral("ps.namapasien"),
                 QStringLiteral("'0'"), QStringLiteral("sbmc.totaldibayar"), QStringLiteral("1"),
                 QStringLiteral("sbmc.totaldibayar"), QStringLiteral("coa.namaaccount"),
                 postedRow(QStringLiteral("sbm.statusenabled"), QStringLiteral("sbmc.norec"), QStringLiteral("0"))}};
}

QList<Part> tradePayables()
{
    // The patient columns carry other things here: sp.nostruk goes out as noMR and rkn.namarekanan
    // as namapasien. The amount is the bill's own total and not the posted line's, and a bill
    // without a room or a rekanan_m row is left out.
    return {Part{QStringLiteral(" INNER JOIN strukpelayanan_t sp ON pj.norecrelated = sp.norec"
                                " INNER JOIN rekanan_m rkn ON rkn.id = sp.objectrekananfk"
                                " INNER JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"),
                 Debit, QStringLiteral("ru.namaruangan"), QStringLiteral("sp.nostruk"),
                 QStringLiteral("rkn.namarekanan"), QStringLiteral("'0'"), QStringLiteral("sp.totalharusdibayar"),
                 QStringLiteral("1"), QStringLiteral("sp.totalharusdibayar"), QStringLiteral("coa.namaaccount"),
                 postedRow(QStringLiteral("sp.statusenabled"), QStringLiteral("sp.norec"), QStringLiteral("0"))}};
}

// typeDetail matters for the daily revenue alone and in exact case: "bedaharga" gives the ordinary
// list.
QList<Part> partsOf(Source source, const QString &typeDetail)
{
    switch (source) {
    case Source::DailyRevenue:
        return typeDetail == QLatin1String("BEDAHARGA") ? priceDifference() : dailyRevenue();
    case Source::NonCashRevenue:
        return nonCashRevenue();
    case Source::CashReceipts:
        return cashReceipts();
    case Source::TradePayables:
        return tradePayables();
    }
    return {};
}

} // namespace

QueryBuilder summary(const QString &noJurnal)
{
    // An account with debit lines of 100 and 50 gives one row with 150. Zero lines are not
    // filtered out, so an account that has nothing else still gets its row.
    QueryBuilder query(QStringLiteral("SELECT pjd.objectaccountfk AS accountid, coa.noaccount, "
                                      "coa.namaaccount,"
                                      " sum(pjd.hargasatuand)::text AS hargasatuand,"
                                      " sum(pjd.hargasatuank)::text AS hargasatuank,"
                                      " '' AS keteranganlainnya, '' AS nojurnal") +
                       PostedJournalQueryLines);
    query.where(QStringLiteral("pj.nojurnal_intern = ?"), {noJurnal})
        .tail(QStringLiteral("GROUP BY pjd.objectaccountfk, coa.noaccount, "
                             "coa.namaaccount ORDER BY coa.noaccount"));
    return query;
}

QueryBuilder detail(Source source, const QString &noJurnal, const QString &typeDetail)
{
    // The union is wrapped as a derived table so that the order applies to all parts together; an
    // order inside one part would not hold across them.
    UnionQuery parts;
    for (const Part &part : partsOf(source, typeDetail))
        parts.add(select(part, noJurnal));
    // The report lists the lines under their account, so the rows come by
    // account.
    return QueryBuilder(QStringLiteral("SELECT * FROM (") + parts.text() + QStringLiteral(") lines"), parts.values())
        .tail(QStringLiteral("ORDER BY lines.namaaccount, lines.noaccount"));
}

} // namespace PostedJournalQuery
