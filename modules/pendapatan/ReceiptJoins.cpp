#include "modules/pendapatan/ReceiptJoins.h"

namespace ReceiptJoins {

QString paymentMethod()
{
    return QStringLiteral(
        " LEFT JOIN (SELECT nosbmfk, MAX(objectcarabayarfk) AS objectcarabayarfk"
        " FROM strukbuktipenerimaancarabayar_t GROUP BY nosbmfk) sbmc ON sbmc.nosbmfk = sbm.norec"
        " LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk");
}

} // namespace ReceiptJoins
