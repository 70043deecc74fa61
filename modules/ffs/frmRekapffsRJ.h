/*
 * Configures the outpatient window as a recap with executive off, the one option in which it
 * differs from frmRekapRavazeviffs.
 */
#pragma once

#include "modules/ffs/OutpatientFeeWindow.h"

// The outpatient doctors' fee-for-service recap, without the executive clinic's rooms.
class frmRekapffsRJ : public OutpatientFeeWindow {
    Q_OBJECT
public:
    frmRekapffsRJ() : OutpatientFeeWindow({.executive = false, .recap = true}) {}

    // Callers must keep this order, since all the parameters share one type.
    void CetakLaporan(const QString &jmlCetak, const QString &tglAwal, const QString &tglAkhir,
                      const QString &PrinteDBY, const QString &personKa, const QString &idDokter,
                      const QString &tglLibur, const QString &kdRuangan, const QString &kpid,
                      const QString &tipeDokter);
};
