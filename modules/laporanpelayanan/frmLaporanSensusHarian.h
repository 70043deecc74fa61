#pragma once

#include "printing/shell/ReportWindow.h"

// The inpatient daily census: per ward the patients in care by class and sex (the third
// class by payer group) beside the ward's beds by class, with the period's admissions by
// referral origin and sex. List and print on "LaporanPasienPulang".
class frmLaporanSensusHarian : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanSensusHarian();

    // ID is not used. tglAwal: the first day, for the date line and the admissions;
    // tglAkhir: patients registered before it are in the census. strUserLogin: printed
    // as sent.
    void Cetak(const QString &ID, const QString &tglAwal, const QString &tglAkhir, const QString &strUserLogin,
               const QString &view);
};
