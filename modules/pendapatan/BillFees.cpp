#include "modules/pendapatan/BillFees.h"

namespace BillFees {

QString feeOfBill(int component)
{
    return QStringLiteral("SELECT SUM((ppd.hargajual - COALESCE(ppd.hargadiscount, 0)) * ppd.jumlah)"
                          " FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = %1")
        .arg(component);
}

} // namespace BillFees
