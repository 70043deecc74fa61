#pragma once

#include "modules/ffs/DiagnosticFeeWindow.h"

// The diagnostic-support fee-for-service recap: per doctor and procedure the quantity and the medical fee.
class frmCRRekapffsPenunjang : public DiagnosticFeeWindow {
    Q_OBJECT
public:
    void CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY2,
                      const QString &idDokter, const QString &tglLibur, const QString &kdRuangan);
};
