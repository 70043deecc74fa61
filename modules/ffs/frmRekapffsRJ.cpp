/*
 * Forwards the outpatient recap's filters to the inherited print; the first argument, jmlCetak in
 * the declaration, is left unnamed and has no effect.
 */
#include "modules/ffs/frmRekapffsRJ.h"

void frmRekapffsRJ::CetakLaporan(const QString &, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                        const QString &personKa, const QString &idDokter, const QString &tglLibur,
                        const QString &kdRuangan, const QString &kpid, const QString &tipeDokter)
{
    print(tglAwal, tglAkhir, PrinteDBY, personKa, idDokter, tglLibur, kdRuangan, kpid, tipeDokter);
}
