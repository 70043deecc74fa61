#pragma once

#include "printing/shell/ReportWindow.h"

// What the surgery fee-for-service reports share, detail (crLaporanffsIBS) and recap
// (crRekapffsIBS): the services of the surgery department that staff of one role
// performed in fee-for-service time, a row per service, price component and staff member,
// with the fee of the requested component; the day rule follows the staff member's
// employee type, with the fixed period; holidays count whole. Always a preview; the Cetak
// button prints.
class SurgeryFeeWindow : public ReportWindow {
    Q_OBJECT
protected:
    struct Role {
        // pelayananpasienpetugas_t.objectjenispetugaspefk
        int staffRole = 0;
        // The recap: a row's quantity instead of its tariff, summed per staff member and
        // procedure.
        bool recap = false;
        // The anaesthetist's and the assistant's details give the payer class as text in
        // kpid and as its id in kpids, which their field shows.
        bool payerClassAsText = false;
        // Only the operator's detail prints the second signer's position title.
        bool secondSignerTitle = false;
        // Only the operator's recap keeps the chosen component's rows alone.
        bool chosenComponentOnly = false;
    };

    SurgeryFeeWindow();

    void print(const Role &role, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
               const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur, const QString &idJasa,
               const QString &kdRuangan);
};
