#pragma once

#include "printing/shell/ReportWindow.h"

// What the emergency fee-for-service reports share, detail (crLaporanffsIGD) and recap
// (crRekapffsIGD): the doctors' consultations (product 400, medical fee 35, staff role 4)
// in the emergency department whose registration time counts for fee-for-service pay,
// each at the flat fee of 30000. The off-hours have no fixed period; holidays count whole.
// Always a preview; the Cetak button prints.
class EmergencyFeeWindow : public ReportWindow {
    Q_OBJECT
protected:
    enum class Kind {
        // A row per consultation and doctor; the off-hours rule for every staff member.
        Detail,
        // Per doctor and procedure the quantity and the fee, three signers; a doctor of
        // an employee type other than 1 counts whole days.
        Recap,
    };

    EmergencyFeeWindow();

    void print(Kind kind, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
               const QString &idDokter, const QString &tglLibur, const QString &kdRuangan, const QString &kpid);
};
