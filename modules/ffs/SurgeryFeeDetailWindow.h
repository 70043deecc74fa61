#pragma once

#include "printing/shell/ReportWindow.h"

// What the three surgery fee-for-service detail reports share (crLaporanffsIBS): the
// services of the surgery department that staff of one role performed in fee-for-service
// time, a row per service, price component and staff member, with the fee of the
// requested component; the day rule follows the staff member's employee type, with the
// fixed period; holidays count whole. Always a preview; the Cetak button prints.
class SurgeryFeeDetailWindow : public ReportWindow {
    Q_OBJECT
protected:
    struct Role {
        // pelayananpasienpetugas_t.objectjenispetugaspefk
        int staffRole;
        // The anaesthetist's and the assistant's rows give the payer class as text in kpid
        // and as its id in kpids, which their field shows.
        bool payerClassAsText;
        // Only the operator's report prints the second signer's position title.
        bool secondSignerTitle;
    };

    SurgeryFeeDetailWindow();

    void print(const Role &role, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
               const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur, const QString &idJasa,
               const QString &kdRuangan);
};
