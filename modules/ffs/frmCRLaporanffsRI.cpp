/*
 * Asks the shared print for the detail; the arguments passed on are all strings, so a swapped pair
 * would still compile.
 */
#include "modules/ffs/frmCRLaporanffsRI.h"

void frmCRLaporanffsRI::CetakLaporan(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                 const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur,
                                 const QString &kdRuangan, const QString &kpid)
{
    print(Kind::Detail, tglAwal, tglAkhir, PrinteDBY2, idDokter, tglLibur, kdRuangan, kpid);
}
