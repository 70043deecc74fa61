/*
 * Asks the shared print for the recap; dates and ids pass through as unparsed text, and the first
 * argument is left out.
 */
#include "modules/ffs/frmCRRekapffsIGD.h"

void frmCRRekapffsIGD::CetakLaporan(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                    const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                    const QString &kdRuangan, const QString &kpid)
{
    print(Kind::Recap, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, kpid);
}
