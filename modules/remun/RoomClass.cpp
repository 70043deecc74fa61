/*
 * Adds at most one condition on iseksekutif; the match is exact, so "TRUE" selects the
 * non-executive rooms.
 */
#include "modules/remun/RoomClass.h"

namespace RoomClass {

void choose(QueryBuilder &query, const QString &roomAlias, const QString &strStatus)
{
    if (strStatus == QLatin1String("true"))
        query.where(roomAlias + QStringLiteral(".iseksekutif::int = 1"));
    else if (!strStatus.isEmpty())
        query.where(roomAlias + QStringLiteral(".iseksekutif::int = 0"));
}

} // namespace RoomClass
