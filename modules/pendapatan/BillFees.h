#pragma once

#include <QString>

// A sub-query of one fee of bill `sp`: the sum over the bill's price components
// (pelayananpasiendetail_t.strukfk) of that component of (selling price less the
// discount, none where NULL) times the quantity; NULL for a bill without one.
namespace BillFees {

QString feeOfBill(int component);

} // namespace BillFees
