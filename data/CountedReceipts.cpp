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

} // namespace CountedReceipts
