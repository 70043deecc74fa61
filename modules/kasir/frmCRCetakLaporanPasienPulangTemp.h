#pragma once

#include "printing/shell/ReportWindow.h"

// The payment list of discharged patients for one run the web application computed and
// stored in templaporanpasienpulang_t; the request's period and filters only label it.
class frmCRCetakLaporanPasienPulangTemp : public ReportWindow {
    Q_OBJECT
public:
    frmCRCetakLaporanPasienPulangTemp();

    void CetakLaporanPasienPulang(const QString &tglAwal, const QString &tglAkhir, const QString &idlaporan,
                                  const QString &strIdDepartemen, const QString &strIdRuangan,
                                  const QString &strIdKelompokPasien, const QString &strIdPegawai,
                                  const QString &strIdPerusahaan, const QString &view);
};
