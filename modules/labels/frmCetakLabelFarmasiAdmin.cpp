/*
 * Prints the dispensed-item label through the inherited printItems, on the admin layout with the
 * date shown.
 */
#include "modules/labels/frmCetakLabelFarmasiAdmin.h"

void frmCetakLabelFarmasiAdmin::CetakLabelFarmasi(const QString &norec, const QString &view)
{
    printItems(QStringLiteral("Cr_cetakLabelFarmasiAdmin"), PrescriptionDate::Shown, norec, view);
}
