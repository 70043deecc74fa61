/*
 * Prints the summary through printEveryLine, with the words in Section11; the bill and receipt
 * numbers are accepted but not used.
 */
#include "modules/bills/frmCRCetakRekapBiaya.h"

void frmCRCetakRekapBiaya::CetakRincianBiaya(const QString &strNoregistrasi, const QString &, const QString &,
                                             const QString &strIdPegawai, const QString &view)
{
    printEveryLine(QStringLiteral("crRekapBiayaPelayanan"), QStringLiteral("Section11"), Letter::AsDesignedWithoutUse,
                   strNoregistrasi, strIdPegawai, view);
}
