#pragma once

#include "printing/shell/ReportWindow.h"

// The inpatient medical-fee report: the ward services of one product group that doctors
// (staff role 4) performed in a period, with the medical, paramedic and general fee of
// each price component, under each doctor. List and print on "LaporanPenerimaan".
class frmLaporanJasaMedisRI : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanJasaMedisRI();

    // idDokter: one staff member (pegawai_m id), "" for all.
    void CetakLaporan(const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                      const QString &idDokter, const QString &view);
};
