/*
 * Builds SQL fragments that recognise a deposit row and work out its money; nothing runs here.
 */
#include "data/DepositRows.h"

namespace DepositRows {

QString isDeposit(const QString &alias)
{
    return QStringLiteral("%1.produkfk = %2").arg(alias).arg(Product);
}

QString amount(const QString &alias)
{
    return QStringLiteral("(%1.hargajual * %1.jumlah)").arg(alias);
}

} // namespace DepositRows
