/*
 * Selects the detail kind of the shared print and passes the seven arguments on in the order
 * received, payer class first.
 */
#include "modules/ffs/frmCRLaporanffsPenunjang.h"

void frmCRLaporanffsPenunjang::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                       const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur,
                                       const QString &kdRuangan)
{
    print(Kind::Detail, kpid, tglAwal, tglAkhir, PrinteDBY2, idDokter, tglLibur, kdRuangan);
}
