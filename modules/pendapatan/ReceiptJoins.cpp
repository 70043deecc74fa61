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

QString billReceipts()
{
    const QString amount = QStringLiteral("sbm.totaldibayar");
    return QStringLiteral(" LEFT JOIN (SELECT sbm.nostrukfk, COUNT(*) AS receipts, SUM(%1) AS cash, SUM(%2) AS other,"
                          " bool_or(%3) AS payscash, bool_or(%4) AS paysother,"
                          " bool_or(sbm.norec = %7) AS withlast"
                          " FROM strukbuktipenerimaan_t sbm%5"
                          " INNER JOIN strukpelayanan_t lastof ON lastof.norec = sbm.nostrukfk"
                          " WHERE %6 AND COALESCE(sbm.tglsbm <= CAST(? AS timestamp), true)"
                          " GROUP BY sbm.nostrukfk) bills ON bills.nostrukfk = sp.norec")
        .arg(cashPart(amount), otherPart(amount), paysCash(), paysOther(), paymentMethod(),
             CountedReceipts::atCounter(), CountedReceipts::counterReceiptOf(QStringLiteral("lastof")));
}

namespace {

// The last receipt's own parts where it is the one receipt of the bill that counts, else
// what the counted receipts took together (otherwise, none of them: fallback).
QString ofBillOrReceipt(const QString &bill, const QString &receipt, const QString &alias = QStringLiteral("bills"),
                        const QString &fallback = QStringLiteral("0"))
{
    return QStringLiteral("(CASE WHEN %1.receipts = 1 AND %1.withlast THEN %3 ELSE COALESCE(%2, %4) END)")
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
    return QStringLiteral("%1.receipts, %1.cash, %1.other, %1.withlast").arg(alias);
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

} // namespace ReceiptJoins
