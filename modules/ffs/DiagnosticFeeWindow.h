#pragma once

#include "printing/shell/ReportWindow.h"

// What the diagnostic-support fee-for-service reports share, detail (crLaporanffsPenunjang)
// and recap (crRekapffsPenunjang): the services of the doctors (staff role 4) in the rooms
// of the diagnostic-support department (3) in fee-for-service time, with the medical fee
// (component 35) computed from the unit price; the off-hours have no fixed period, the day
// rule follows the staff member's employee type, holidays count whole. The printed-by value
// carries, after a "~", the pathology signer: 1 clinical, any other number anatomical.
// Always a preview; the Cetak button prints.
class DiagnosticFeeWindow : public ReportWindow {
    Q_OBJECT
protected:
    enum class Kind {
        // A row per service, price component and doctor, with the fee and the tariff.
        Detail,
        // The medical-fee rows alone; per doctor and procedure the quantity and the fee.
        Recap,
    };

    DiagnosticFeeWindow();

    void print(Kind kind, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
               const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur, const QString &kdRuangan);
};
