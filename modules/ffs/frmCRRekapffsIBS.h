#pragma once

#include "modules/ffs/SurgeryFeeWindow.h"

// The surgery fee-for-service recap of the operators (staff role 4), of the chosen
// component's rows alone.
class frmCRRekapffsIBS : public SurgeryFeeWindow {
    Q_OBJECT
public:
    void CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                      const QString &idDokter, const QString &tglLibur, const QString &idJasa,
                      const QString &kdRuangan);
};
