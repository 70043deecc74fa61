/*
 * Prints this layout through printEveryLine, with the words in Section12 and the letter objects
 * untouched; bill and receipt numbers are not used.
 */
#include "modules/bills/frmCRCetakRincianBiayaBPJS.h"

void frmCRCetakRincianBiayaBPJS::CetakRincianBiaya(const QString &strNoregistrasi, const QString &, const QString &,
                                                   const QString &strIdPegawai, const QString &view)
{
    printEveryLine(QStringLiteral("crRincianBiayaPelayananBPJS"), QStringLiteral("Section12"), Letter::None,
                   strNoregistrasi, strIdPegawai, view);
}
