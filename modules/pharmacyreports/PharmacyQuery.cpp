/*
 * Adds the period, the optional ids and the fixed conditions of the pharmacy reports to a select
 * the caller has begun. The functions change that select in place and return it for chaining. The
 * aliases they use, sr or sp and those in the passed columns, must be in its FROM.
 */
#include "modules/pharmacyreports/PharmacyQuery.h"

#include "data/CountedReceipts.h"

namespace PharmacyQuery {

QueryBuilder &period(QueryBuilder &select, const QString &column, const QString &tglAwal, const QString &tglAkhir)
{
    return select.where(column + QStringLiteral(" BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"),
                        {tglAwal, tglAkhir});
}

QueryBuilder &idFilter(QueryBuilder &select, const QString &column, const QString &id)
{
    // The column becomes part of the SQL text, so it must be a fixed name from the code, while the
    // id travels as a value.
    return select.filter(column + QStringLiteral(" = CAST(? AS integer)"), id);
}

QueryBuilder &prescriptionFilters(QueryBuilder &select, const Filters &filters, const QString &roomColumn,
                                  const QString &groupColumn)
{
    period(select, QStringLiteral("sr.tglresep"), filters.tglAwal, filters.tglAkhir);
    select.where(CountedReceipts::serviceOfStandingBill());
    idFilter(select, QStringLiteral("sr.penulisresepfk"), filters.idPegawai);
    idFilter(select, roomColumn, filters.idRuangan);
    return idFilter(select, groupColumn, filters.idKelompokPasien);
}

QueryBuilder &saleFilters(QueryBuilder &select, const Filters &filters, const QString &roomColumn)
{
    period(select, QStringLiteral("sp.tglstruk"), filters.tglAwal, filters.tglAkhir);
    select.where(QStringLiteral("sp.nostruk LIKE 'OB%'")).where(CountedReceipts::standing(QStringLiteral("sp")));
    idFilter(select, roomColumn, filters.idRuangan);
    return idFilter(select, QStringLiteral("sp.objectpegawaipenanggungjawabfk"), filters.idPegawai);
}

} // namespace PharmacyQuery
