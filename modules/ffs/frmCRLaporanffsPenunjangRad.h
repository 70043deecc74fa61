#pragma once

#include "modules/ffs/DiagnosticFeeWindow.h"

// The radiology fee-for-service detail: a row per service, price component and doctor.
class frmCRLaporanffsPenunjangRad : public DiagnosticFeeWindow {
    Q_OBJECT
public:
    void CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                      const QString &idDokter, const QString &tglLibur, const QString &kdRuangan,
                      const QString &personKa);
};
