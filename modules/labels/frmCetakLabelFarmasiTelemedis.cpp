/*
 * Passes the telemedicine layout to the inherited printPrescription, which does the rest.
 */
#include "modules/labels/frmCetakLabelFarmasiTelemedis.h"

void frmCetakLabelFarmasiTelemedis::CetakLabelFarmasi(const QString &norec, const QString &)
{
    printPrescription(QStringLiteral("Cr_cetakLabelTelemedis"), norec);
}
