/*
 * Ties the outpatient detail report to the executive clinic: the constructor passes a fixed true
 * to the base, so callers cannot choose otherwise, and CetakLaporan supplies everything else.
 */
#pragma once

#include "modules/ffs/OutpatientFeeDetailWindow.h"

// The executive clinic's (Ravazevi) fee-for-service detail.
class frmLaporanRavazeviFfs : public OutpatientFeeDetailWindow {
    Q_OBJECT
public:
    frmLaporanRavazeviFfs() : OutpatientFeeDetailWindow(true) {}

    // jmlCetak is accepted but not read.
    void CetakLaporan(const QString &jmlCetak, const QString &tglAwal, const QString &tglAkhir,
                      const QString &PrinteDBY2, const QString &personKa, const QString &idDokter,
                      const QString &tglLibur, const QString &kdRuangan, const QString &kpid,
                      const QString &tipeDokter);
};
