#pragma once

#include <QString>

// Pieces of SQL that several label queries share.
namespace LabelSql {

// Fails when the record number of the prescription or sale ("prescription", "sale") is
// empty: there is nothing to label.
void requireRecordNumber(const QString &norec, const QString &what);
// The lines (alias "pp") of a prescription table from the line table: their
// prescription "sr", product "pr" and, through the line's visit "apd", the patient.
QString medicineLines(const QString &lineTable);
// The same for compounded recipes, reached through the prescription's visit; no product.
QString recipeLines(const QString &lineTable);
// The medicine lines of pelayananpasien_t with their unit "ss" (a line whose unit is
// unknown has no label).
QString medicinesWithUnit();
// Its compounded recipes with the ingredient's product "pr", unit "ss" and compounding
// kind "jr".
QString recipesWithKind();
// Label rows by recipe number (non-compounded lines first), then medicine name and usage.
QString byRecipeThenName();

// From the visit "apd" to the patient "ps" and the patient's first recorded address
// "alm": a patient with several address rows still gets one label per line.
QString patientOfVisit();
// "alm": the first recorded address of the patient "ps" (none when there is none).
QString firstAddress();
// "aa": the newest pharmacy-queue entry of the prescription "sr" (none when it has
// none), so a prescription drawn twice at the queue prints its labels once.
QString newestQueueEntry();
// The queue kind, "-" and number when the prescription has a queue entry, else its
// prescription number.
QString queueOrPrescriptionNumber();
// The address, "-" for a patient without one.
QString address();
// The intake-slot columns siang, pagi, malam and sore of the line alias: the slot's name
// when its flag is 1, else the SQL value given for noon and morning, or for night and
// afternoon.
QString slotMarks(const QString &line, const QString &noonMorningOtherwise, const QString &nightAfternoonOtherwise);
// A quantity as text without trailing zeros, at most 10 characters; NULL stays NULL.
QString quantityText(const QString &quantity);
// The quantity of a compounded recipe from one ingredient line: the ingredient's
// quantity in the recipe over its dose, times the product's strength; NULL when the
// dose is zero or missing.
QString recipeQuantity(const QString &line, const QString &product);

} // namespace LabelSql
