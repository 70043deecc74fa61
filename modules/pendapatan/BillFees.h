#pragma once

#include <QString>

class QueryBuilder;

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

// feeOfBill() when neither a doctor nor a room is given; else the part earned on the
// service lines of the visits of the bill's registration of that doctor and room, so a
// report asked for one doctor credits him with his own visits' fees alone. Its values
// are bound in the order of its text.
QueryBuilder feeOfVisitsPassing(int component, const QString &idDokter, const QString &idRuangan);

} // namespace BillFees
