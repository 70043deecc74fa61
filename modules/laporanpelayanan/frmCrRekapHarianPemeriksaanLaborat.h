#pragma once

#include "printing/shell/ReportWindow.h"

// The laboratory examination recap: every laboratory service row of a period with its
// price, quantity, discount and fee components, one line per service row. List and print
// on "LaporanPenerimaan".
class frmCrRekapHarianPemeriksaanLaborat : public ReportWindow {
    Q_OBJECT
public:
    frmCrRekapHarianPemeriksaanLaborat();

    // tglAwal, tglAkhir: the period's moments as sent. idDepartemen: "" every care
    // setting, 18 all but inpatient care, 16 inpatient care. idRuangan: the examining
    // room, idKelompok: the patient group ("" any). NamaKasir: printed as the user.
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
               const QString &idRuangan, const QString &idKelompok, const QString &NamaKasir, const QString &view);
};
