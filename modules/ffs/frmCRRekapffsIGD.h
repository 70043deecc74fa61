#pragma once

#include "modules/ffs/EmergencyFeeWindow.h"

// The emergency fee-for-service recap: per doctor and procedure the quantity and the fee.
class frmCRRekapffsIGD : public EmergencyFeeWindow {
    Q_OBJECT
public:
    // jmlCetak, the key's own value, is not read.
    void CetakLaporan(const QString &jmlCetak, const QString &tglAwal, const QString &tglAkhir,
                      const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                      const QString &kdRuangan, const QString &kpid);
};
