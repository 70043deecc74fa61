#pragma once

#include "printing/shell/ReportWindow.h"

// The quality-indicator census: for one month, each indicator's numerator and denominator
// by day, optionally of one department and room. Loads and prints on "PasienDaftar".
class frmLaporanSensusHarianIndikatorMutu : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanSensusHarianIndikatorMutu();

    void Cetak(const QString &tanggal, const QString &strIdDept, const QString &strIdRuangan, const QString &view);
};
