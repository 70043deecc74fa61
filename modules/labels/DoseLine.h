#pragma once

#include <QString>
#include <QVariant>

// The dose line of a medicine label, "3 x Sehari 1 Tablet", from a usage instruction in
// the form times a day, "x", amount ("3x1") and the medicine's unit.
namespace DoseLine {

// The usage instruction lower-cased and split at every "x": the first piece,
// " x Sehari ", the second piece, " " and the unit as stored (nothing for a NULL unit).
// Pieces keep their blanks; pieces after the second are dropped. An instruction that is
// NULL, empty or holds no "x" gives "": the label prints without a dose line.
QString of(const QVariant &aturanpakai, const QVariant &satuanstandar);

} // namespace DoseLine
