/*
 * Builds a join to append to a query that already names the patient ps, hence the leading blank.
 */
#include "data/FirstAddress.h"

namespace FirstAddress {

QString join(const QString &alias, bool required)
{
    return QStringLiteral(" %1 JOIN LATERAL (SELECT a.* FROM alamat_m a WHERE a.nocmfk = ps.id ORDER BY a.id LIMIT 1)"
                          " %2 ON true")
        .arg(required ? QStringLiteral("INNER") : QStringLiteral("LEFT"), alias);
}

} // namespace FirstAddress
