/*
 * Requests the detail for staff role 6; recap stays false by default, and payerClassAsText makes
 * the payer class field read kpids instead of kpid.
 */
#include "modules/ffs/frmLaporanffsIBSAnes.h"

void frmLaporanffsIBSAnes::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                        const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                        const QString &idJasa, const QString &kdRuangan)
{
    print({.staffRole = 6, .payerClassAsText = true}, kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur,
          idJasa, kdRuangan);
}
