#pragma once

#include "printing/shell/ReportWindow.h"

// The cashier's receipt report: the bills closed in a period, a line per bill and visit
// with the cashier, the visit's room and doctor, the patient, the billed amounts by kind
// and the payment marks, grouped by cashier; it ends with the takings summary of every
// cashier of the period.
class frmCRLaporanPenerimaan : public ReportWindow {
    Q_OBJECT
public:
    frmCRLaporanPenerimaan();

    void CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idRuangan, const QString &idDokter, const QString &NamaKasir,
                                const QString &view);
};
