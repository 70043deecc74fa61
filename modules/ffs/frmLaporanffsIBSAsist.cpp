/*
 * Prints the surgery fee detail for staff role 13: CetakLaporan fixes that role and the
 * payer-class option and hands its filters, order unchanged, to the inherited print.
 */
#include "modules/ffs/frmLaporanffsIBSAsist.h"

void frmLaporanffsIBSAsist::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                         const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                         const QString &idJasa, const QString &kdRuangan)
{
    print({.staffRole = 13, .payerClassAsText = true}, kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur,
          idJasa, kdRuangan);
}
