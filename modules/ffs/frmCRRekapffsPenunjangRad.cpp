/*
 * Requests the recap through printRadiology; the arguments keep their order, with the kind put in
 * front and personKa at the end.
 */
#include "modules/ffs/frmCRRekapffsPenunjangRad.h"

void frmCRRekapffsPenunjangRad::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                          const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                          const QString &kdRuangan, const QString &personKa)
{
    printRadiology(Kind::Recap, kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, personKa);
}
