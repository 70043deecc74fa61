/*
 * Prints the dispensed-item label through the inherited printItems, on the parenteral-nutrition
 * layout without the date.
 */
#include "modules/labels/frmCetakLabelFarmasiTPN.h"

void frmCetakLabelFarmasiTPN::CetakLabelFarmasi(const QString &norec, const QString &view)
{
    printItems(QStringLiteral("Cr_cetakLabelFarmasiTPN"), PrescriptionDate::Left, norec, view);
}
