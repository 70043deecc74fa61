/*
 * Requests the recap for staff role 4; the flags not named in the initialiser, payerClassAsText
 * and secondSignerTitle, keep their default of false.
 */
#include "modules/ffs/frmCRRekapffsIBS.h"

void frmCRRekapffsIBS::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                    const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                    const QString &idJasa, const QString &kdRuangan)
{
    print({.staffRole = 4, .recap = true, .chosenComponentOnly = true}, kpid, tglAwal, tglAkhir, PrinteDBY,
          idDokter, tglLibur, idJasa, kdRuangan);
}
