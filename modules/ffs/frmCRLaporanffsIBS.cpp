/*
 * Forwards the request to the shared print for staff role 4; the braces fill Role by position, so
 * the order of its fields matters here.
 */
#include "modules/ffs/frmCRLaporanffsIBS.h"

void frmCRLaporanffsIBS::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                      const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                      const QString &idJasa, const QString &kdRuangan)
{
    print({4, false, true}, kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, idJasa, kdRuangan);
}
