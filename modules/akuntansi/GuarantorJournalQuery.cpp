/*
 * Builds one row per registration day out of two sources with the same columns. The revenue part
 * sums bills by payer group and leaves diskon at 0; the discount part sums service discounts and
 * leaves the revenue columns at 0. UnionQuery joins them and an outer query adds them up by day.
 * The column order of both SELECTs has to stay alike, as a union matches columns by position.
 */
#include "modules/akuntansi/GuarantorJournalQuery.h"

#include "data/CountedReceipts.h"
#include "data/UnionQuery.h"
#include "modules/akuntansi/JournalDepartment.h"
#include "modules/akuntansi/PayerGroup.h"

namespace GuarantorJournalQuery {

namespace {

const QString BillAmount = QStringLiteral("COALESCE(sp.totalprekanan, 0)");

QString revenueOf(const QString &column)
{
    // The share stays inside the sum, so a bill of another group adds 0 rather than dropping out
    // of the row.
    return QStringLiteral("sum(%1)").arg(PayerGroup::shareOf(column, QStringLiteral("kp.id"), BillAmount));
}

// The general patients' column takes every bill that is no company's or insurer's, one of
// no payer group too, as the non-cash journal books those on the contract patients' account:
// so each row's columns add up to its total.
QString generalRevenue()
{
    // With bills of 100 in group 1, 200 in group 3, 50 in group 2 and 30 without a group, the
    // total is 380 and this gives 380 - 200 - 50 = 130.
    return QStringLiteral("sum(%1) - %2 - %3")
        .arg(BillAmount, revenueOf(QStringLiteral("perusahaan")), revenueOf(QStringLiteral("bpjs")));
}

} // namespace

QueryBuilder of(const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen, const QString &idRuangan)
{
    // A bill counts once: its visits and guarantor shares are not joined, as they give no column.
    QueryBuilder revenue(QStringLiteral("SELECT to_char(pd.tglregistrasi, 'YYYY-MM-DD') AS tgl, ") +
                         generalRevenue() + QStringLiteral(" AS umum, ") +
                         revenueOf(QStringLiteral("perusahaan")) + QStringLiteral(" AS perusahaan, ") +
                         revenueOf(QStringLiteral("bpjs")) +
                         QStringLiteral(" AS bpjs, 0 AS diskon, sum(COALESCE(sp.totalprekanan, 0)) AS total"
                                        " FROM pasiendaftar_t pd"
                                        " LEFT JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec"
                                        " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
                                        " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"));
    revenue.period(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir)
        .where(CountedReceipts::standing(QStringLiteral("sp")));
    JournalDepartment::filter(revenue, QStringLiteral("ru.objectdepartemenfk"), idDepartemen);
    // Grouping is by the full registration moment, so a day can give several rows here, such as
    // 08:00 and 09:30; the outer query merges them by tgl.
    revenue.filter(QStringLiteral("pd.objectruanganlastfk = ?"), idRuangan)
        .tail(QStringLiteral("GROUP BY pd.tglregistrasi"));

    // Discounts are reached through the visits, in a query apart from the bills: joined together,
    // a bill would be summed once per service.
    QueryBuilder discounts(
        QStringLiteral("SELECT to_char(pd.tglregistrasi, 'YYYY-MM-DD') AS tgl, 0 AS umum, 0 AS perusahaan,"
                       " 0 AS bpjs, sum(COALESCE(pp.hargadiscount * pp.jumlah, 0)) AS diskon, 0 AS total"
                       " FROM pasiendaftar_t pd"
                       " INNER JOIN antrianpasiendiperiksa_t adp ON adp.noregistrasifk = pd.norec"
                       " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = adp.norec"
                       " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"));
    discounts.period(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir).where(CountedReceipts::serviceOfStandingBill());
    JournalDepartment::filter(discounts, QStringLiteral("ru.objectdepartemenfk"), idDepartemen);
    discounts.tail(QStringLiteral("GROUP BY pd.tglregistrasi"));

    UnionQuery parts;
    parts.add(revenue).add(discounts);
    // The bound values follow the order of the parts' placeholders, and the outer text adds none
    // of its own.
    return QueryBuilder(QStringLiteral("SELECT x.tgl, sum(x.umum)::text AS umum, sum(x.perusahaan)::text AS perusahaan,"
                                       " sum(x.bpjs)::text AS bpjs, sum(x.diskon)::text AS diskon,"
                                       " sum(x.total)::text AS total FROM (") +
                            parts.text() + QStringLiteral(") x"),
                        parts.values())
        .tail(QStringLiteral("GROUP BY x.tgl ORDER BY x.tgl"));
}

} // namespace GuarantorJournalQuery
