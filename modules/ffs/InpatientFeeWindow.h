#pragma once

#include "printing/shell/ReportWindow.h"

// What the inpatient fee-for-service reports share, detail (crLaporanffsRI) and recap
// (crRekapffsRI): the medical fees (component 35) of the doctors (staff role 4) in the
// inpatient departments (16 and 26) on whole days that count: every day or only weekends,
// by report and employee type; for type 1 only the products of types 100, 101 and 22.
// Holidays count whole. The printed-by value carries, after a "~", the installation whose
// head signs. Always a preview; the Cetak button prints.
class InpatientFeeWindow : public ReportWindow {
    Q_OBJECT
protected:
    enum class Kind {
        // A row per service and doctor; for all staff every day counts.
        Detail,
        // Per doctor and procedure the quantity and the fee; for all staff weekends only.
        Recap,
    };

    InpatientFeeWindow();

    void print(Kind kind, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY2,
               const QString &idDokter, const QString &tglLibur, const QString &kdRuangan, const QString &kpid);
};
