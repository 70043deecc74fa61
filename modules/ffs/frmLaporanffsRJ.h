/*
 * Fixes the base window's single constructor flag to false, so the variant is settled before
 * CetakLaporan is called.
 */
#pragma once

#include "modules/ffs/OutpatientFeeDetailWindow.h"

// The outpatient fee-for-service detail, without the executive clinic's rooms.
class frmLaporanffsRJ : public OutpatientFeeDetailWindow {
    Q_OBJECT
public:
    frmLaporanffsRJ() : OutpatientFeeDetailWindow(false) {}

    // Every parameter is a string, so swapped arguments still compile; keep this order.
    void CetakLaporan(const QString &jmlCetak, const QString &tglAwal, const QString &tglAkhir,
                      const QString &PrinteDBY2, const QString &personKa, const QString &idDokter,
                      const QString &tglLibur, const QString &kdRuangan, const QString &kpid,
                      const QString &tipeDokter);
};
