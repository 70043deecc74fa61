/*
 * Hands the request to the shared print as a detail; the unnamed first argument is dropped, and
 * the payer class comes last.
 */
#include "modules/ffs/frmCRLaporanffsIGD.h"

void frmCRLaporanffsIGD::CetakLaporan(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                    const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                    const QString &kdRuangan, const QString &kpid)
{
    print(Kind::Detail, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, kpid);
}
