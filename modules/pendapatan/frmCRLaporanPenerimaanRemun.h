#pragma once

#include "printing/shell/ReportWindow.h"

// The in-hours receipt list: the medical fee (price component 35) of the bills closed in
// a period whose registration falls in office hours, a line per bill and visit with the
// cashier, the visit's room and doctor, the patient, the amounts by kind and the payment
// marks, grouped by cashier.
class frmCRLaporanPenerimaanRemun : public ReportWindow {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanRemun();

    void CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idRuangan, const QString &idDokter, const QString &NamaKasir,
                                const QString &view);
};
