/*
 * Selects the recap kind of the shared print; the payer class leads the argument list here and is
 * passed on, not dropped.
 */
#include "modules/ffs/frmCRRekapffsPenunjang.h"

void frmCRRekapffsPenunjang::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                       const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur,
                                       const QString &kdRuangan)
{
    print(Kind::Recap, kpid, tglAwal, tglAkhir, PrinteDBY2, idDokter, tglLibur, kdRuangan);
}
