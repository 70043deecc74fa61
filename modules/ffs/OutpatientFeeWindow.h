#pragma once

#include "printing/shell/ReportWindow.h"

// What the outpatient and executive-clinic fee-for-service reports share, detail
// (crLaporanffsRJ) and recap (crRekapffsRJ3): the doctors' medical fees (component 35,
// staff role 4) of the outpatient department's services in fee-for-service time, the
// outpatient reports without the executive clinic's rooms, the executive ones of those
// rooms alone. Always a preview; the Cetak button prints.
class OutpatientFeeWindow : public ReportWindow {
    Q_OBJECT
protected:
    struct Kind {
        // The executive clinic Ravazevi instead of the other clinics.
        bool executive = false;
        // The recap: the quantity of each row, summed per doctor and procedure.
        bool recap = false;
    };

    explicit OutpatientFeeWindow(Kind kind);

    void print(const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY, const QString &personKa,
               const QString &idDokter, const QString &tglLibur, const QString &kdRuangan, const QString &kpid,
               const QString &tipeDokter);

private:
    Kind kind_;
};
