#include "data/CountedReceipts.h"

namespace CountedReceipts {

QString standing(const QString &alias)
{
    // The flag is boolean on some databases and a small integer on others.
    return QStringLiteral("COALESCE(%1.statusenabled::int, 1) <> 0").arg(alias);
}

QString atCounter(const QString &alias)
{
    return QStringLiteral("(%1 AND %2.objectkelompoktransaksifk IS DISTINCT FROM %3)")
        .arg(standing(alias), alias)
        .arg(CompanyPaymentGroup);
}

QString companyPayment(const QString &alias)
{
    return QStringLiteral("(%1 AND %2.objectkelompoktransaksifk = %3)").arg(standing(alias), alias).arg(CompanyPaymentGroup);
}

QString serviceOfStandingBill(const QString &alias)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM strukpelayanan_t cancelled WHERE cancelled.norec = %1.strukfk"
                          " AND NOT %2)")
        .arg(alias, standing(QStringLiteral("cancelled")));
}

} // namespace CountedReceipts
