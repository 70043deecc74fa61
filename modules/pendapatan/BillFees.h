#pragma once

#include <QString>

// A sub-query of one fee of bill `sp`: the sum over the bill's price components
// (pelayananpasiendetail_t.strukfk) of that component of (selling price less the
// discount, none where NULL) times the quantity; NULL for a bill without one.
namespace BillFees {

QString feeOfBill(int component);
// The part of feeOfBill() earned on the service lines of the visits of the bill's
// registration to the room and doctor of visit `apd`.
QString feeOfVisit(int component);
// The part of feeOfBill() that no visit of the bill's registration earned (its price
// components name no service line of one).
QString feeOfNoVisit(int component);

} // namespace BillFees
