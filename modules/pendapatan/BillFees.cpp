/*
 * Builds the SQL text of sub-queries that sum one price component of a bill, by joining the shared
 * parts below in different mixes. The text reads sp, and in feeOfVisit also apd, from the query it
 * is placed in, so that query must define these aliases.
 */
#include "modules/pendapatan/BillFees.h"

#include "data/QueryBuilder.h"

namespace BillFees {

namespace {

// A price of 100 with a discount of 10 and a quantity of 3 adds 270. With a NULL discount it adds
// 300; without COALESCE that row would drop out of the sum.
const QString FeeRows = QStringLiteral("SELECT SUM((ppd.hargajual - COALESCE(ppd.hargadiscount, 0)) * ppd.jumlah)"
                                       " FROM pelayananpasiendetail_t ppd");
const QString OfBill = QStringLiteral(" WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = %1");
const QString VisitOfRow = QStringLiteral(" INNER JOIN pelayananpasien_t fpp ON fpp.norec = ppd.pelayananpasien"
                                          " INNER JOIN antrianpasiendiperiksa_t fapd ON fapd.norec = fpp.noregistrasifk");

} // namespace

QString feeOfBill(int component)
{
    return FeeRows + OfBill.arg(component);
}

QString feeOfVisit(int component)
{
    // IS NOT DISTINCT FROM lets a NULL room or doctor match a NULL one, which = would not.
    return FeeRows + VisitOfRow + OfBill.arg(component) +
           QStringLiteral(" AND fapd.noregistrasifk = sp.noregistrasifk"
                          " AND fapd.objectruanganfk IS NOT DISTINCT FROM apd.objectruanganfk"
                          " AND fapd.objectpegawaifk IS NOT DISTINCT FROM apd.objectpegawaifk");
}

QString feeOfNoVisit(int component)
{
    // NOT EXISTS also keeps the components whose pelayananpasien is NULL.
    return FeeRows + OfBill.arg(component) +
           QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM pelayananpasien_t fpp"
                          " INNER JOIN antrianpasiendiperiksa_t fapd ON fapd.norec = fpp.noregistrasifk"
                          " WHERE fpp.norec = ppd.pelayananpasien AND fapd.noregistrasifk = sp.noregistrasifk)");
}

QueryBuilder feeOfVisitsPassing(int component, const QString &idDokter, const QString &idRuangan)
{
    // The visit joins are left out here, so components without a service line still count.
    if (idDokter.isEmpty() && idRuangan.isEmpty())
        return QueryBuilder(feeOfBill(component));
    QueryBuilder fee(FeeRows + VisitOfRow);
    fee.where(QStringLiteral("ppd.strukfk = sp.norec AND ppd.komponenhargafk = %1").arg(component))
        .where(QStringLiteral("fapd.noregistrasifk = sp.noregistrasifk"))
        .filter(QStringLiteral("fapd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("fapd.objectruanganfk = ?"), idRuangan);
    return fee;
}

} // namespace BillFees
