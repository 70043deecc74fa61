#pragma once

#include "printing/shell/ReportWindow.h"

class QueryBuilder;
enum class CareSetting;

// The rehabilitation-medicine monthly recaps of the month of a date: the examinations of
// outpatients (with the registration tickets by payer) or inpatients, and the medicines
// given in the department's rooms. Each member fills its own definition; the window's
// buttons act on the one it shows. List and print on "LaporanPenerimaan".
class frmCrRekapHarianPemeriksaan : public ReportWindow {
    Q_OBJECT
public:
    frmCrRekapHarianPemeriksaan();

    // idKasir is not used. tglAwal: any date of the month. idDepartemen: 18 outpatients,
    // 16 inpatients, "" every care setting. NamaKasir: printed as the user.
    void Cetak(const QString &idKasir, const QString &tglAwal, const QString &idDepartemen, const QString &NamaKasir,
               const QString &view);
    void cetakinap(const QString &idKasir, const QString &tglAwal, const QString &idDepartemen,
                   const QString &NamaKasir, const QString &view);
    void cetakobat(const QString &idKasir, const QString &tglAwal, const QString &NamaKasir, const QString &view);

private:
    // The examinations of the month, without the tickets; the summary fields are the
    // caller's.
    ReportDesigner &examinations(const QString &definitionName, const QString &tglAwal, const QString &idDepartemen,
                                 const QString &NamaKasir);
    void setMonthTexts(ReportDesigner &report, const QString &tglAwal, const QString &NamaKasir);
};
