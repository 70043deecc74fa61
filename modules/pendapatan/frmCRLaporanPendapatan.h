#pragma once

#include "printing/shell/ReportWindow.h"

// The revenue report: the services of the visits registered in a period, a line per
// service row with the visit's room and doctor, the patient, the payer class, the amount
// by kind and the payer and bill marks, grouped by room and doctor, with the medical and
// paramedic fee tallies. Any failure shows the failure box and prints nothing.
class frmCRLaporanPendapatan : public ReportWindow {
    Q_OBJECT
public:
    frmCRLaporanPendapatan();

    // idKasir is taken and not used.
    void CetakLaporanPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &idDokter,
                                const QString &idKelompok, const QString &namaPrinted, const QString &view);
};
