#pragma once

#include "modules/ffs/SurgeryFeeWindow.h"

// The surgery fee-for-service detail of the anaesthetists (staff role 6).
class frmLaporanffsIBSAnes : public SurgeryFeeWindow {
    Q_OBJECT
public:
    void CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                      const QString &idDokter, const QString &tglLibur, const QString &idJasa,
                      const QString &kdRuangan);
};
