#pragma once

#include <QString>

// What the procurement letters and proposals read alike of an order (so) and its lines (op).
namespace ProcurementColumns {

// A line's price, discount and VAT as the ordering pages store them; one never entered
// counts 0, so no line drops out of a letter's amount.
QString price();
QString discount();
QString vat();

// What every letter of an order prints of a line, so that they agree: the discount and the VAT
// of one unit as amounts (the stored figures are percentages of the price), and the line's
// amount, its quantity at the price less that discount plus that VAT.
QString discountAmount();
QString vatAmount();
QString lineAmount(const QString &quantity);

// A proposal's query for one order (bound), one row per line by the line's key: the
// header's columns with the proposal's own after the ordering employee (afterEmployee,
// may be empty) and after the rooms (afterRooms), the lines numbered, the order with its lines, their
// product and unit, the ordering employee (pg) and both rooms (ru, ru2), then joins.
QString proposal(const QString &afterEmployee, const QString &afterRooms, const QString &joins);

} // namespace ProcurementColumns
