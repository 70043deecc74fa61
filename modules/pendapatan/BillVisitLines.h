#pragma once

#include <QStringList>

// The lines of the cashier's receipt lists: one per bill `sp` and visit `apd` of its
// service rows `pp`, with the bill's last receipt `sbm` and its cashier `pg2`, the
// visit's room `ru` and doctor `pg`, the patient `ps` and the marks `cc` (not cash, also
// without a receipt) and `pj` (a guarantor's patient). The receipt's room comes as
// `objectruanganpenerimaanfk`/`namaruanganpenerimaan`, so that the fields named after
// objectruanganfk and namaruangan find the visit's room.
namespace BillVisitLines {

// What a line stands for: its time (the `tglstruk` column) and the keys it is grouped by.
struct Line {
    QString moment;
    QString keys;
};
// A line per bill and visit, at the bill's time.
extern const Line PerBillAndVisit;
// A line per registration and visit room and doctor (with the cashier and payment method
// of its bills), at the registration's time.
extern const Line PerRegistration;

// The selection up to WHERE: the amounts are columns summed over each line's rows, the
// joins are added after the others (such as the price components `ppd`).
QString select(const QString &amounts, const QString &moreJoins = QString(), const Line &line = PerBillAndVisit);
// The grouping into lines, ordered by cashier name (bills without a receipt last), then
// registration, time and line.
QString byCashier(const Line &line = PerBillAndVisit);
// The field objects the lists bind, each named after its column.
QStringList fields();

} // namespace BillVisitLines
