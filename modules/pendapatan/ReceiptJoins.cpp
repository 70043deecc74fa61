#include "modules/pendapatan/ReceiptJoins.h"

namespace ReceiptJoins {

QString paymentMethod()
{
    return QStringLiteral(
        " LEFT JOIN (SELECT nosbmfk, MAX(objectcarabayarfk) AS objectcarabayarfk"
        " FROM strukbuktipenerimaancarabayar_t GROUP BY nosbmfk) sbmc ON sbmc.nosbmfk = sbm.norec"
        " LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk");
}

QString cashOrNot(const QString &amount, const QString &cast)
{
    return QStringLiteral("(CASE WHEN cb.id = 1 THEN %1 ELSE 0 END)%2 AS tunai,"
                          " (CASE WHEN cb.id > 1 THEN %1 ELSE 0 END)%2 AS nontunai")
        .arg(amount, cast);
}

QString receivingCashier()
{
    return QStringLiteral(" LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
                          " LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk");
}

} // namespace ReceiptJoins
