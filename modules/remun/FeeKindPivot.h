#pragma once

#include <QString>
#include <QStringList>

// The remuneration allocation lines summed per fee component kind: kinds 7 to 12 each
// into a column of their own (JasaDr, Paramedis, PostRemun, Direksi, StaffDireksi,
// Manajemen), any other kind into none. Allocations from before the remuneration scheme
// began (services up to 2019-05-31 23:59) are never counted.
namespace FeeKindPivot {

// The six column names, in kind order 7 to 12.
const QStringList &columns();
// The select list of the six sums over the lines of a group, each as exact decimal text:
// kindColumn holds the line's kind, amountColumn its amount.
QString sums(const QString &kindColumn, const QString &amountColumn);
// The condition that keeps only services after the scheme began.
QString floor(const QString &serviceColumn);

} // namespace FeeKindPivot
