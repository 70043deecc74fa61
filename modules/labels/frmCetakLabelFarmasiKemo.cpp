/*
 * Prints the dispensed-item label through the inherited printItems, on the chemotherapy layout
 * without the date.
 */
#include "modules/labels/frmCetakLabelFarmasiKemo.h"

void frmCetakLabelFarmasiKemo::CetakLabelFarmasi(const QString &norec, const QString &view)
{
    printItems(QStringLiteral("Cr_cetakLabelFarmasiKemo"), PrescriptionDate::Left, norec, view);
}
