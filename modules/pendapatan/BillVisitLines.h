#pragma once

#include <QStringList>

// The lines of the cashier's receipt lists: one per bill `sp` and visit `apd` of its
// service rows `pp`, with the bill's last receipt `sbm` and its cashier `pg2`, the
// visit's room `ru` and doctor `pg`, the patient `ps` and the marks `cc` (not cash, also
// without a receipt) and `pj` (a guarantor's patient). The receipt's room comes as
// `objectruanganpenerimaanfk`/`namaruanganpenerimaan`, so that the fields named after
// objectruanganfk and namaruangan find the visit's room.
namespace BillVisitLines {

// The selection up to WHERE: the amounts are columns summed over each line's rows, the
// joins are added after the others (such as the price components `ppd`).
QString select(const QString &amounts, const QString &moreJoins = QString());
// The grouping into lines, ordered by cashier name (bills without a receipt last), then
// registration, bill time and visit.
QString byCashier();
// The field objects the lists bind, each named after its column.
QStringList fields();

} // namespace BillVisitLines
