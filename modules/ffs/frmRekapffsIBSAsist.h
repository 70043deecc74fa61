#pragma once

#include "modules/ffs/SurgeryFeeWindow.h"

// The surgery fee-for-service recap of the specialist assistants (staff role 13).
class frmRekapffsIBSAsist : public SurgeryFeeWindow {
    Q_OBJECT
public:
    void CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                      const QString &idDokter, const QString &tglLibur, const QString &idJasa,
                      const QString &kdRuangan);
};
