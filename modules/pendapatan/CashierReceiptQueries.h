#pragma once

#include "data/QueryBuilder.h"
#include "data/UnionQuery.h"

#include <QStringList>

// The queries of the cashier's receipt reports: the receipts (`sbm`) whose time lies in a
// period, with the cash and non-cash amounts, the registration or bill number, the
// patient, payer class, room, doctor and cashier. A receipt's payment method is read once:
// its amount is cash when every method row is cash, non-cash otherwise, nothing of either
// without a method row. The filters: the cashier (the staff behind the receiving login),
// the department of the row's room, the registration's last room.
namespace CashierReceiptQueries {

struct Filters {
    QString tglAwal, tglAkhir, idPegawai, idDept, idRuangan;
};

// A row per receipt of a bill (a receipt of no bill is left out), the bill's amount due on
// the first of its rows only; a bill without a registration shows its bill number, its
// client's name and "Non Layanan".
QueryBuilder receiptRows(const Filters &filters);
// The paid services of each bill's last receipt, summed per registration, receipt, visited
// room and cashier (a NULL discount or fee counting as 0), then the last receipts of bills
// without a registration, narrowed by the cashier only.
UnionQuery paidServices(const Filters &filters);
// The report groups by cashier as the rows come.
QString byCashier();

} // namespace CashierReceiptQueries
