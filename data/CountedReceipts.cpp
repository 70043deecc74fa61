#include "data/CountedReceipts.h"

namespace CountedReceipts {

namespace {

// Whether no cancelled bill has the record key column.
QString noCancelledBill(const QString &column)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM strukpelayanan_t cancelled WHERE cancelled.norec = %1"
                          " AND NOT %2)")
        .arg(column, standing(QStringLiteral("cancelled")));
}

} // namespace

QString standing(const QString &alias)
{
    // The flag is boolean on some databases and a small integer on others.
    return QStringLiteral("COALESCE(%1.statusenabled::int, 1) <> 0").arg(alias);
}

QString standingReceipt(const QString &alias)
{
    return QStringLiteral("(%1 AND %2)").arg(standing(alias), noCancelledBill(alias + QStringLiteral(".nostrukfk")));
}

QString ofCounter(const QString &alias)
{
    return QStringLiteral("%1.objectkelompoktransaksifk IS DISTINCT FROM %2").arg(alias).arg(CompanyPaymentGroup);
}

QString atCounter(const QString &alias)
{
    return QStringLiteral("(%1 AND %2)").arg(standingReceipt(alias), ofCounter(alias));
}

QString companyPayment(const QString &alias)
{
    return QStringLiteral("(%1 AND %2.objectkelompoktransaksifk = %3)")
        .arg(standingReceipt(alias), alias)
        .arg(CompanyPaymentGroup);
}

QString counterReceiptOf(const QString &bill, const QString &asOf)
{
    const QString receipt = QStringLiteral("counter");
    // A receipt without a date stands at every moment.
    const QString dated = asOf.isEmpty() ? QString()
                                         : QStringLiteral(" AND COALESCE(%1.tglsbm <= %2, true)").arg(receipt, asOf);
    // The last receipt counts even where it names no bill of its own, as the bill names it.
    return QStringLiteral("(SELECT %2.norec FROM strukbuktipenerimaan_t %2"
                          " WHERE (%2.nostrukfk = %1.norec OR %2.norec = %1.nosbmlastfk) AND %3 AND %4%5"
                          " ORDER BY (%2.norec = %1.nosbmlastfk) IS TRUE DESC, %2.tglsbm DESC NULLS LAST, %2.norec DESC"
                          " LIMIT 1)")
        .arg(bill, receipt, atCounter(receipt), standing(bill), dated);
}

QString joinCounterReceipt(const QString &bill, const QString &receipt, const QString &asOf)
{
    return QStringLiteral(" LEFT JOIN strukbuktipenerimaan_t %1 ON %1.norec = %2")
        .arg(receipt, counterReceiptOf(bill, asOf));
}

QString shareOfStandingBill(const QString &alias)
{
    return noCancelledBill(alias + QStringLiteral(".nostrukfk"));
}

QString serviceOfStandingBill(const QString &alias)
{
    return noCancelledBill(alias + QStringLiteral(".strukfk"));
}

} // namespace CountedReceipts
