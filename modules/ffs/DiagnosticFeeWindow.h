#pragma once

#include "printing/shell/ReportWindow.h"

// What the diagnostic-support and the radiology fee-for-service reports share, detail
// (crLaporanffsPenunjang, crLaporanffsPenunjangRad) and recap (crRekapffsPenunjang,
// crRekapffsPenunjangRad): the services of the doctors (staff role 4) in fee-for-service
// time, with the medical fee (component 35) computed from the unit price; the off-hours have
// no fixed period, the day rule follows the staff member's employee type, holidays count
// whole. Always a preview; the Cetak button prints.
class DiagnosticFeeWindow : public ReportWindow {
    Q_OBJECT
protected:
    enum class Kind {
        // A row per service, price component and doctor, with the fee and the tariff.
        Detail,
        // Per doctor and procedure the quantity and the fee.
        Recap,
    };

    DiagnosticFeeWindow();

    // The rooms of the diagnostic-support department (3); the recap keeps the medical fee's
    // rows alone. The printed-by value carries, after a "~", the pathology signer: 1
    // clinical, any other number anatomical.
    void print(Kind kind, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
               const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur, const QString &kdRuangan);
    // The radiology room (35), for the patients whose latest room lies in the departments
    // 18, 27, 28 and 24 (personKa 1) or 16 and 25 (2); any other personKa shows nothing. The
    // recap keeps every component's rows; the third signer holds position 823.
    void printRadiology(Kind kind, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                        const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                        const QString &kdRuangan, const QString &personKa);

private:
    struct Unit;
    void printFor(const Unit &unit, Kind kind, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                  const QString &idDokter, const QString &tglLibur, const QString &kdRuangan);
};
