/*
 * Prints the recap through printEveryLine, with the words in Section12; the bill and receipt
 * numbers are accepted but not used.
 */
#include "modules/bills/frmCRCetakRekapBilling.h"

void frmCRCetakRekapBilling::CetakRincianBiaya(const QString &strNoregistrasi, const QString &, const QString &,
                                               const QString &strIdPegawai, const QString &view)
{
    printEveryLine(QStringLiteral("crRekapBilling"), QStringLiteral("Section12"), Letter::SuppressedWithoutUse,
                   strNoregistrasi, strIdPegawai, view);
}
