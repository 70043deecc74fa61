/*
 * Settles both base options, executive and recap, at construction; CetakLaporan has no parameter
 * that could change them.
 */
#pragma once

#include "modules/ffs/OutpatientFeeWindow.h"

// The executive clinic's (Ravazevi) fee-for-service recap.
class frmRekapRavazeviffs : public OutpatientFeeWindow {
    Q_OBJECT
public:
    frmRekapRavazeviffs() : OutpatientFeeWindow({.executive = true, .recap = true}) {}

    // With strings throughout, the compiler cannot catch two arguments in the wrong order.
    void CetakLaporan(const QString &jmlCetak, const QString &tglAwal, const QString &tglAkhir,
                      const QString &PrinteDBY, const QString &personKa, const QString &idDokter,
                      const QString &tglLibur, const QString &kdRuangan, const QString &kpid,
                      const QString &tipeDokter);
};
