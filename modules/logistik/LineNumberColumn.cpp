/*
 * Fills key and order in one arg call, so a %1 inside either stays untouched.
 */
#include "modules/logistik/LineNumberColumn.h"

QString LineNumberColumn(const QString &lineKey, const QString &order)
{
    return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE row_number() OVER (ORDER BY %2) END AS nourut")
        .arg(lineKey, order);
}
