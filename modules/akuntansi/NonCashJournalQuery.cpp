/*
 * Composes the two non-cash journals as unions of bills, discounts and, for inpatient care,
 * deposits. Shared fragments hold the joins, and summaryLine and detailLine give each source of a
 * journal the same columns in the same order, which the union needs. summary filters period and
 * care once, outside the union; detail filters each source inside it and lets the outer query
 * merge rows. PayerGroup supplies the SQL that sorts a bill into its account or payer column. The
 * fragments depend on each other's table aliases, so an alias has to be renamed in all of them
 * together.
 */
#include "modules/akuntansi/NonCashJournalQuery.h"

#include "data/CountedReceipts.h"
#include "data/UnionQuery.h"
#include "modules/akuntansi/PayerGroup.h"

namespace NonCashJournalQuery {

namespace {

// The column PayerGroup's SQL tests; it can be used with Bills but not with Services, which does
// not join kp.
const QString Group = QStringLiteral("kp.id");

// The inner join keeps registrations that have a bill; the left joins keep a bill whose room,
// department or payer group is missing.
const QString Bills = QStringLiteral(" FROM pasiendaftar_t pd"
                                     " INNER JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec"
                                     " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
                                     " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
                                     " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");

const QString Services = QStringLiteral(" FROM pasiendaftar_t pd"
                                        " INNER JOIN antrianpasiendiperiksa_t adp ON adp.noregistrasifk = pd.norec"
                                        " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = adp.norec"
                                        " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
                                        " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk");

// A hargadiscount of 50 with a jumlah of 3 gives 150; a NULL in either gives 0.
const QString Discount = QStringLiteral("COALESCE(pp.hargadiscount * pp.jumlah, 0)");
const QString DepositProduct = QStringLiteral("pp.produkfk = 402611");

// A last room without a department is an outpatient one.
QString careOf(Care care, const QString &department)
{
    // IS DISTINCT FROM is true for a NULL department, where <> 16 would give NULL and lose the
    // row.
    return care == Care::Inpatient ? department + QStringLiteral(" = 16")
                                   : department + QStringLiteral(" IS DISTINCT FROM 16");
}

// A discount counts once, under its room's first "JurnalBalik" account by code.
const QString DiscountAccount =
    QStringLiteral(" INNER JOIN LATERAL (SELECT m.kdperkiraan, m.namaperkiraan FROM mapjurnalmanual m"
                   " WHERE m.objectruanganfk = ru.id AND m.jenis = 'JurnalBalik'"
                   " ORDER BY m.kdperkiraan, m.namaperkiraan LIMIT 1) mm ON true");

QString summaryLine(const QString &moment, const QString &total, const QString &description, const QString &account)
{
    // The moment is selected twice, raw and as its day; the outer query filters on the first and
    // groups by both.
    return QStringLiteral("SELECT dp.id AS depart, %1 AS tglregistrasi, to_char(%1, 'YYYY-MM-DD') AS tgl,"
                          " %2 AS total, %3 AS keterangan, %4 AS kdperkiraan")
        .arg(moment, total, description, account);
}

// The detail's columns of one source: its moment, the payer columns' amounts, the
// discount, the deposit where the journal has one, the total.
struct DetailAmounts {
    QString moment;
    QString umum;
    QString perusahaan;
    QString bpjs;
    QString diskon;
    // Used by detailLine for inpatient care only; the outpatient sources still pass 0 to keep the
    // positional initialisers aligned.
    QString uangmuka;
    QString total;
};

QString detailLine(Care care, const DetailAmounts &amounts)
{
    // A NULL dp.id leaves the comparison unknown, so the inpatient CASE falls to ELSE and gives
    // 16; the outpatient journal shows the id as it is.
    const QString department =
        care == Care::Inpatient ? QStringLiteral("CASE WHEN dp.id <> 16 THEN 18 ELSE 16 END") : QStringLiteral("dp.id");
    QString text = QStringLiteral("SELECT to_char(%1, 'YYYY-MM-DD') AS tgl, %1 AS tglregistrasi, pd.noregistrasi,"
                                  " ps.nocm, ps.namapasien, ru.id AS idruangan, ru.namaruangan, %2 AS iddepartemen,"
                                  " %3 AS umum, %4 AS perusahaan, %5 AS bpjs, %6 AS diskon, ")
                       .arg(amounts.moment, department, amounts.umum, amounts.perusahaan, amounts.bpjs, amounts.diskon);
    if (care == Care::Inpatient)
        text += amounts.uangmuka + QStringLiteral(" AS uangmuka, ");
    return text + amounts.total + QStringLiteral(" AS total");
}

QString detailGroup(const QString &moment)
{
    // Lists the plain columns detailLine selects beside its sums; a column added there without an
    // aggregate has to be added here too.
    return QStringLiteral("GROUP BY %1, pd.noregistrasi, ps.nocm, ps.namapasien, ru.id, ru.namaruangan, dp.id")
        .arg(moment);
}

const QString Patient = QStringLiteral(" LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk");

} // namespace

QueryBuilder summary(Care care, const QString &tglAwal, const QString &tglAkhir)
{
    UnionQuery sources;
    // The sources stay unsummed and without a period, since the outer query does both.
    sources
        .add(QueryBuilder(summaryLine(QStringLiteral("sp.tglstruk"), QStringLiteral("sp.totalprekanan"),
                                      PayerGroup::descriptionOf(Group), PayerGroup::accountOf(Group)) +
                          Bills)
                 .where(QStringLiteral("sp.totalprekanan IS NOT NULL"))
                 .where(CountedReceipts::standing(QStringLiteral("sp"))))
        .add(QueryBuilder(summaryLine(QStringLiteral("pp.tglpelayanan"), Discount, QStringLiteral("mm.namaperkiraan"),
                                      QStringLiteral("mm.kdperkiraan")) +
                          Services + DiscountAccount)
                 .where(QStringLiteral("pp.hargadiscount > 0"))
                 .where(CountedReceipts::serviceOfStandingBill()));
    // A deposit is a service row of the deposit product, booked under a fixed account and
    // description.
    if (care == Care::Inpatient)
        sources.add(
            QueryBuilder(summaryLine(QStringLiteral("pp.tglpelayanan"), QStringLiteral("COALESCE(pp.hargajual, 0)"),
                                     QStringLiteral("'Uang Muka Pasien '"), QStringLiteral("'21140030140301'")) +
                         Services)
                .where(QStringLiteral("pp.hargajual > 0"))
                .where(DepositProduct));
    // The COALESCE matters for a payer group without a description: joining text to NULL gives
    // NULL, so akun would lose its account. With it, akun is the account followed by a space.
    QueryBuilder query(QStringLiteral("SELECT x.kdperkiraan, x.keterangan, x.tgl, sum(x.total)::text AS total,"
                                      " x.tglregistrasi, x.kdperkiraan || ' ' || COALESCE(x.keterangan, '') AS akun"
                                      " FROM (") +
                           sources.text() + QStringLiteral(") x"),
                       sources.values());
    // Each source carries depart and tglregistrasi so that one period and one care condition cover
    // the whole union.
    query.period(QStringLiteral("x.tglregistrasi"), tglAwal, tglAkhir)
        .where(careOf(care, QStringLiteral("x.depart")))
        .tail(QStringLiteral("GROUP BY x.tgl, x.kdperkiraan, x.keterangan, x.tglregistrasi"
                             " ORDER BY x.tgl, x.keterangan, x.kdperkiraan, x.tglregistrasi"));
    return query;
}

QueryBuilder detail(Care care, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan)
{
    const QString bill = QStringLiteral("sp.totalprekanan");
    // The expressions are given in the field order of DetailAmounts. A bill of 500 in group 3
    // gives umum 0, perusahaan 500, bpjs 0 and total 500.
    const QString claimsLine = detailLine(
        care, {QStringLiteral("sp.tglstruk"),
               QStringLiteral("sum(") + PayerGroup::shareOf(QStringLiteral("umum"), Group, bill) + u')',
               QStringLiteral("sum(") + PayerGroup::shareOf(QStringLiteral("perusahaan"), Group, bill) + u')',
               QStringLiteral("sum(") + PayerGroup::shareOf(QStringLiteral("bpjs"), Group, bill) + u')',
               QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("sum(") + bill + u')'});
    // The total is 0 here, so a discount of 100 shows under diskon without changing the row's
    // total.
    const QString discountsLine = detailLine(
        care, {QStringLiteral("pp.tglpelayanan"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("sum(") + Discount + u')', QStringLiteral("0"), QStringLiteral("0")});
    UnionQuery sources;
    // idRuangan is applied to the bills alone; the period and care conditions are repeated in each
    // source.
    sources
        .add(QueryBuilder(claimsLine + Bills + Patient)
                 .period(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
                 .where(CountedReceipts::standing(QStringLiteral("sp")))
                 .where(QStringLiteral("sp.totalprekanan <> 0"))
                 .where(careOf(care, QStringLiteral("ru.objectdepartemenfk")))
                 .filter(QStringLiteral("pd.objectruanganlastfk = ?"), idRuangan)
                 .tail(detailGroup(QStringLiteral("sp.tglstruk"))))
        .add(QueryBuilder(discountsLine + Services + Patient)
                 .period(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
                 .where(QStringLiteral("pp.hargadiscount <> 0"))
                 .where(CountedReceipts::serviceOfStandingBill())
                 .where(careOf(care, QStringLiteral("ru.objectdepartemenfk")))
                 .tail(detailGroup(QStringLiteral("pp.tglpelayanan"))));
    if (care == Care::Inpatient)
        sources.add(
            QueryBuilder(detailLine(care, {QStringLiteral("pp.tglpelayanan"), QStringLiteral("0"), QStringLiteral("0"),
                                           QStringLiteral("0"), QStringLiteral("0"),
                                           QStringLiteral("sum(COALESCE(pp.hargajual, 0))"), QStringLiteral("0")}) +
                         Services + Patient)
                .period(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
                .where(QStringLiteral("pp.hargajual <> 0"))
                .where(DepositProduct)
                .where(careOf(care, QStringLiteral("ru.objectdepartemenfk")))
                .tail(detailGroup(QStringLiteral("pp.tglpelayanan"))));
    // The inner sources have uangmuka for inpatient care only, so naming it for outpatients would
    // fail in the database.
    const QString deposit = care == Care::Inpatient ? QStringLiteral(" sum(x.uangmuka)::text AS uangmuka,") : QString();
    // Rows of one registration at the same moment merge here: a bill of 500 and a discount of 100
    // both at 10:00 give one line with total 500 and diskon 100, while different moments stay
    // apart.
    return QueryBuilder(QStringLiteral("SELECT x.tgl, x.tglregistrasi, x.noregistrasi, x.nocm, x.namapasien,"
                                       " x.idruangan, x.namaruangan, x.iddepartemen, sum(x.umum)::text AS umum,"
                                       " sum(x.perusahaan)::text AS perusahaan, sum(x.bpjs)::text AS bpjs,"
                                       " sum(x.diskon)::text AS diskon,") +
                            deposit + QStringLiteral(" sum(x.total)::text AS total FROM (") + sources.text() +
                            QStringLiteral(") x"),
                        sources.values())
        .tail(QStringLiteral("GROUP BY x.tgl, x.tglregistrasi, x.noregistrasi, x.nocm, x.namapasien, x.idruangan,"
                             " x.namaruangan, x.iddepartemen ORDER BY x.tgl, x.noregistrasi, x.tglregistrasi"));
}

} // namespace NonCashJournalQuery
