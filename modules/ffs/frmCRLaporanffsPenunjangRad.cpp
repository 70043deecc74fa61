/*
 * Requests the detail through printRadiology rather than print, with personKa passed on as the
 * last argument after the room.
 */
#include "modules/ffs/frmCRLaporanffsPenunjangRad.h"

void frmCRLaporanffsPenunjangRad::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                          const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                          const QString &kdRuangan, const QString &personKa)
{
    printRadiology(Kind::Detail, kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, personKa);
}
