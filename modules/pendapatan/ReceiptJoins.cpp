#include "modules/pendapatan/ReceiptJoins.h"

#include "data/CountedReceipts.h"

namespace ReceiptJoins {

QString paymentMethod()
{
    // A receipt of one method row, or of rows that carry no amount of their own, is paid
    // whole by its greatest method; the amount of a row of a receipt paid several ways is
    // that row's, and what such rows leave of the whole goes to the rows without one.
    return QStringLiteral(
        " LEFT JOIN (SELECT nosbmfk, MAX(objectcarabayarfk) AS objectcarabayarfk,"
        " CASE WHEN COUNT(*) = 1 THEN MAX(objectcarabayarfk)"
        " ELSE MAX(objectcarabayarfk) FILTER (WHERE totaldibayar IS NULL) END AS restmethod,"
        " CASE WHEN COUNT(*) > 1 THEN SUM(totaldibayar) END AS paid,"
        " CASE WHEN COUNT(*) > 1 THEN SUM(totaldibayar) FILTER (WHERE objectcarabayarfk = 1) END AS cashpaid,"
        " CASE WHEN COUNT(*) > 1 THEN SUM(totaldibayar) FILTER (WHERE objectcarabayarfk > 1) END AS otherpaid"
        " FROM strukbuktipenerimaancarabayar_t GROUP BY nosbmfk) sbmc ON sbmc.nosbmfk = sbm.norec"
        " LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk");
}

QString methodColumns(const QString &alias)
{
    return QStringLiteral("%1.restmethod, %1.paid, %1.cashpaid, %1.otherpaid").arg(alias);
}

QString cashPart(const QString &amount, const QString &alias)
{
    return QStringLiteral("(CASE WHEN %2.paid IS NULL THEN (CASE WHEN %2.restmethod = 1 THEN %1 ELSE 0 END)"
                          " ELSE COALESCE(%2.cashpaid, 0)"
                          " + (CASE WHEN %2.restmethod = 1 THEN COALESCE(%1, 0) - %2.paid ELSE 0 END) END)")
        .arg(amount, alias);
}

QString otherPart(const QString &amount, const QString &alias)
{
    return QStringLiteral("(CASE WHEN %2.paid IS NULL THEN (CASE WHEN %2.restmethod > 1 THEN %1 ELSE 0 END)"
                          " ELSE COALESCE(%2.otherpaid, 0)"
                          " + (CASE WHEN %2.restmethod > 1 THEN COALESCE(%1, 0) - %2.paid ELSE 0 END) END)")
        .arg(amount, alias);
}

namespace {

const QString PeriodEnd = QStringLiteral("CAST(? AS timestamp)");

} // namespace

QString counterReceiptAtPeriodEnd()
{
    return CountedReceipts::joinCounterReceipt(QStringLiteral("sp"), QStringLiteral("sbm"), PeriodEnd);
}

QString counterReceiptKeyAtPeriodEnd()
{
    return CountedReceipts::counterReceiptOf(QStringLiteral("sp"), PeriodEnd);
}

QString billShareOfPeriod()
{
    // A receipt that states no amount pays what the bill owes, and one that bears no date is
    // taken on the bill's date, as a bill's only receipt stands for the whole bill. A receipt
    // of nothing (on a bill that owes nothing) still splits the bill's lines by its method.
    const QString amount = QStringLiteral("COALESCE(sbm.totaldibayar, due.totalharusdibayar)");
    const QString weight = QStringLiteral("COALESCE(NULLIF(%1, 0), 1)").arg(amount);
    const QString moment = QStringLiteral("COALESCE(sbm.tglsbm, due.tglstruk)");
    // What the bill's receipts had paid by a moment, within what it owes.
    const QString paidBy = QStringLiteral("LEAST(GREATEST(COALESCE(SUM(r.totaldibayar) FILTER (WHERE %1), 0), 0), MAX(r.due))");
    return QStringLiteral(" LEFT JOIN (SELECT r.nostrukfk,")
           + QStringLiteral(" (%1 - %2) / NULLIF(MAX(r.due), 0) AS share,")
                 .arg(paidBy.arg(QStringLiteral("COALESCE(r.tglsbm <= r.periodend, true)")),
                      paidBy.arg(QStringLiteral("r.tglsbm < r.periodstart")))
           + QStringLiteral(" COUNT(*) FILTER (WHERE r.inperiod) AS receipts,"
                            " SUM(r.cash) FILTER (WHERE r.inperiod) AS periodcash,"
                            " SUM(r.other) FILTER (WHERE r.inperiod) AS periodother"
                            " FROM (SELECT sbm.nostrukfk, %6 AS tglsbm, %7 AS totaldibayar, due.totalharusdibayar AS due,"
                            " p.periodstart, p.periodend, (%6 >= p.periodstart AND %6 <= p.periodend) AS inperiod,"
                            " %1 AS cash, %2 AS other"
                            " FROM strukbuktipenerimaan_t sbm%3"
                            " INNER JOIN strukpelayanan_t due ON due.norec = sbm.nostrukfk"
                            " CROSS JOIN (SELECT %4 AS periodstart, %4 AS periodend) p"
                            " WHERE %5) r GROUP BY r.nostrukfk) period ON period.nostrukfk = sp.norec")
                 .arg(cashPart(weight), otherPart(weight), paymentMethod(), PeriodEnd, CountedReceipts::atCounter(), moment,
                      amount);
}

QString paidInPeriod()
{
    return QStringLiteral("(period.receipts > 0 AND COALESCE(period.share, 1) <> 0)");
}

QString generalBillOfPeriod()
{
    return QStringLiteral("(ofperiod.dated OR (%1 AND pd.objectkelompokpasienlastfk = 1))").arg(paidInPeriod());
}

QString datedInPeriod(const QString &moment)
{
    return QStringLiteral(" CROSS JOIN LATERAL (SELECT COALESCE(%1 BETWEEN %2 AND %2, false) AS dated) ofperiod")
        .arg(moment, PeriodEnd);
}

QString periodColumns(const QString &alias)
{
    return QStringLiteral("%1.share, %1.periodcash, %1.periodother").arg(alias);
}

namespace {

// What of amount the period's receipts took.
QString periodPart(const QString &amount, const QString &alias)
{
    return QStringLiteral("(COALESCE(%1, 0) * COALESCE(%2.share, 1))").arg(amount, alias);
}

} // namespace

QString periodCash(const QString &amount, const QString &alias)
{
    return QStringLiteral("COALESCE(ROUND(%1 * %2.periodcash / NULLIF(%2.periodcash + %2.periodother, 0), 2), 0)")
        .arg(periodPart(amount, alias), alias);
}

QString periodOther(const QString &amount, const QString &alias)
{
    // What the cash part leaves, so the two add up to the period's part.
    return QStringLiteral("(CASE WHEN COALESCE(%2.periodcash, 0) + COALESCE(%2.periodother, 0) = 0 THEN 0"
                          " ELSE ROUND(%1, 2) - %3 END)")
        .arg(periodPart(amount, alias), alias, periodCash(amount, alias));
}

QString cashOrNot(const QString &amount, const QString &cast, const QString &alias)
{
    return QStringLiteral("%1%3 AS tunai, %2%3 AS nontunai")
        .arg(cashPart(amount, alias), otherPart(amount, alias), cast);
}

QString receivingCashier()
{
    return QStringLiteral(" LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
                          " LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk");
}

QString amountDueOnItsFirstRow(const QString &printOrder)
{
    return QStringLiteral("CASE WHEN row_number() OVER (PARTITION BY sp.norec ORDER BY %1) = 1"
                          " THEN sp.totalharusdibayar END").arg(printOrder);
}

} // namespace ReceiptJoins
