#pragma once

#include <QString>

// The pharmacist line of a label: "Apoteker : " and the name of the staff member behind
// the first entry of the user-action log that refers to the prescription, or
// "Apoteker : -" when there is none (or no record number to look for).
namespace PharmacistLine {

QString of(const QString &norec);

} // namespace PharmacistLine
