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

QString paysCash(const QString &alias)
{
    return QStringLiteral("(%1.cashpaid IS NOT NULL OR %1.restmethod = 1)").arg(alias);
}

QString paysOther(const QString &alias)
{
    return QStringLiteral("(%1.otherpaid IS NOT NULL OR %1.restmethod > 1)").arg(alias);
}

QString cashShare(const QString &amount, const QString &whole, const QString &alias)
{
    return QStringLiteral("(CASE WHEN %3.paid IS NULL THEN %4"
                          " ELSE ROUND(COALESCE(%1, 0) * %5 / NULLIF(COALESCE(%2, %3.paid), 0), 2) END)")
        .arg(amount, whole, alias, cashPart(amount, alias),
             cashPart(QStringLiteral("COALESCE(%1, %2.paid)").arg(whole, alias), alias));
}

QString otherShare(const QString &amount, const QString &whole, const QString &alias)
{
    return QStringLiteral("(CASE WHEN %3.paid IS NULL THEN %4"
                          " ELSE ROUND(COALESCE(%1, 0) * %5 / NULLIF(COALESCE(%2, %3.paid), 0), 2) END)")
        .arg(amount, whole, alias, otherPart(amount, alias),
             otherPart(QStringLiteral("COALESCE(%1, %2.paid)").arg(whole, alias), alias));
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

QString billReceipts()
{
    const QString amount = QStringLiteral("sbm.totaldibayar");
    return QStringLiteral(" LEFT JOIN (SELECT sbm.nostrukfk, COUNT(*) AS receipts, SUM(%1) AS cash, SUM(%2) AS other,"
                          " bool_or(%3) AS payscash, bool_or(%4) AS paysother"
                          " FROM strukbuktipenerimaan_t sbm%5"
                          " WHERE %6 AND COALESCE(sbm.tglsbm <= %7, true)"
                          " GROUP BY sbm.nostrukfk) bills ON bills.nostrukfk = sp.norec")
        .arg(cashPart(amount), otherPart(amount), paysCash(), paysOther(), paymentMethod(),
             CountedReceipts::atCounter(), PeriodEnd);
}

QString billShareOfPeriod()
{
    const QString amount = QStringLiteral("sbm.totaldibayar");
    // What the bill's receipts had paid by a moment, within what it owes.
    const QString paidBy = QStringLiteral("LEAST(GREATEST(COALESCE(SUM(r.totaldibayar) FILTER (WHERE %1), 0), 0), MAX(r.due))");
    return QStringLiteral(" LEFT JOIN (SELECT r.nostrukfk,")
           + QStringLiteral(" (%1 - %2) / NULLIF(MAX(r.due), 0) AS share,")
                 .arg(paidBy.arg(QStringLiteral("COALESCE(r.tglsbm <= r.periodend, true)")),
                      paidBy.arg(QStringLiteral("r.tglsbm < r.periodstart")))
           + QStringLiteral(" SUM(r.cash) FILTER (WHERE r.inperiod) AS cash, SUM(r.other) FILTER (WHERE r.inperiod) AS other"
                            " FROM (SELECT sbm.nostrukfk, sbm.tglsbm, sbm.totaldibayar, due.totalharusdibayar AS due,"
                            " p.periodstart, p.periodend, (sbm.tglsbm >= p.periodstart AND sbm.tglsbm <= p.periodend) AS inperiod,"
                            " %1 AS cash, %2 AS other"
                            " FROM strukbuktipenerimaan_t sbm%3"
                            " INNER JOIN strukpelayanan_t due ON due.norec = sbm.nostrukfk"
                            " CROSS JOIN (SELECT %4 AS periodstart, %4 AS periodend) p"
                            " WHERE %5) r GROUP BY r.nostrukfk) period ON period.nostrukfk = sp.norec")
                 .arg(cashPart(amount), otherPart(amount), paymentMethod(), PeriodEnd, CountedReceipts::atCounter());
}

QString periodColumns(const QString &alias)
{
    return QStringLiteral("%1.share, %1.cash AS periodcash, %1.other AS periodother").arg(alias);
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

namespace {

// The counter receipt's own parts where it is the one receipt of the bill that counts (the
// counter receipt at the period's end is then that one), else what the counted receipts took
// together (otherwise, none of them: fallback).
QString ofBillOrReceipt(const QString &bill, const QString &receipt, const QString &alias = QStringLiteral("bills"),
                        const QString &fallback = QStringLiteral("0"))
{
    return QStringLiteral("(CASE WHEN %1.receipts = 1 THEN %3 ELSE COALESCE(%2, %4) END)")
        .arg(alias, bill, receipt, fallback);
}

// The part of amount that the bill's receipts took in cash together.
QString cashOfBill(const QString &amount, const QString &alias)
{
    return QStringLiteral("ROUND(COALESCE(%1, 0) * %2.cash / NULLIF(%2.cash + %2.other, 0), 2)").arg(amount, alias);
}

} // namespace

QString billCashPart(const QString &amount)
{
    return ofBillOrReceipt(QStringLiteral("bills.cash"), cashPart(amount));
}

QString billOtherPart(const QString &amount)
{
    return ofBillOrReceipt(QStringLiteral("bills.other"), otherPart(amount));
}

QString billCashShare(const QString &amount, const QString &whole, const QString &alias)
{
    return ofBillOrReceipt(cashOfBill(amount, alias), cashShare(amount, whole, alias), alias);
}

QString billOtherShare(const QString &amount, const QString &whole, const QString &alias)
{
    // What the cash share leaves, so the two add up to amount.
    return ofBillOrReceipt(QStringLiteral("(COALESCE(%1, 0) - %2)").arg(amount, cashOfBill(amount, alias)),
                           otherShare(amount, whole, alias), alias);
}

QString billPaysCash()
{
    return ofBillOrReceipt(QStringLiteral("bills.payscash"), paysCash(), QStringLiteral("bills"), QStringLiteral("false"));
}

QString billPaysOther()
{
    return ofBillOrReceipt(QStringLiteral("bills.paysother"), paysOther(), QStringLiteral("bills"),
                           QStringLiteral("false"));
}

QString billColumns(const QString &alias)
{
    return QStringLiteral("%1.receipts, %1.cash, %1.other").arg(alias);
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
