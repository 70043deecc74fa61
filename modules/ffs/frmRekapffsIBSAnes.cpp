/*
 * Prints the anaesthetists' surgery recap by passing the filters through to the inherited print,
 * with role 6 and the recap form fixed here.
 */
#include "modules/ffs/frmRekapffsIBSAnes.h"

void frmRekapffsIBSAnes::CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                      const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                                      const QString &idJasa, const QString &kdRuangan)
{
    print({.staffRole = 6, .recap = true}, kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur,
          idJasa, kdRuangan);
}
