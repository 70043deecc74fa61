#include "modules/pharmacyreports/PharmacyQuery.h"

namespace PharmacyQuery {

QueryBuilder &period(QueryBuilder &select, const QString &column, const QString &tglAwal, const QString &tglAkhir)
{
    return select.where(column + QStringLiteral(" BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"),
                        {tglAwal, tglAkhir});
}

QueryBuilder &idFilter(QueryBuilder &select, const QString &column, const QString &id)
{
    return select.filter(column + QStringLiteral(" = CAST(? AS integer)"), id);
}

} // namespace PharmacyQuery
