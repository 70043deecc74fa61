/*
 * Drops the unnamed first argument and passes the other nine to the base's print in the same
 * order, personKa ahead of the staff id.
 */
#include "modules/ffs/frmLaporanRavazeviFfs.h"

void frmLaporanRavazeviFfs::CetakLaporan(const QString &, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY2,
                        const QString &personKa, const QString &idDokter, const QString &tglLibur,
                        const QString &kdRuangan, const QString &kpid, const QString &tipeDokter)
{
    print(tglAwal, tglAkhir, PrinteDBY2, personKa, idDokter, tglLibur, kdRuangan, kpid, tipeDokter);
}
