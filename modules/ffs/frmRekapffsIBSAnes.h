#pragma once

#include "modules/ffs/SurgeryFeeWindow.h"

// The surgery fee-for-service recap of the anaesthetists (staff role 6).
class frmRekapffsIBSAnes : public SurgeryFeeWindow {
    Q_OBJECT
public:
    void CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                      const QString &idDokter, const QString &tglLibur, const QString &idJasa,
                      const QString &kdRuangan);
};
