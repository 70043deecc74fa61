#pragma once

#include "modules/ffs/InpatientFeeWindow.h"

// The inpatient fee-for-service detail: a row per service and doctor.
class frmCRLaporanffsRI : public InpatientFeeWindow {
    Q_OBJECT
public:
    // jmlCetak, the key's own value, is not read.
    void CetakLaporan(const QString &jmlCetak, const QString &tglAwal, const QString &tglAkhir,
                      const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur,
                      const QString &kdRuangan, const QString &kpid);
};
