#pragma once

#include <QString>

// The line queries of the bills that gather the billing rows into lines, each with the
// registration number as its one value. Every bill row counts exactly once, so the lines
// add up to the bill; amounts come as the database's decimal text.
namespace GroupedBillQueries {

// The recap: "RAWAT INAP" (rooms of departments 16 and 25) one line per department and
// product, "RAWAT JALAN" one line per department ("-" for a room or department the
// masters do not know), "FARMASI" one line "Pemakaian Obat & Alkes" of every pharmacy
// good, in that order, then by line name.
QString recapLines();
// The inpatient bill: one line per room and product of what was not prescribed, one
// "Pemakaian Obat & Alkes" line per department and 10-character room prefix of what was;
// by room, the room's own lines first, then product, numbered from 1 in that order.
QString inpatientLines();

} // namespace GroupedBillQueries
