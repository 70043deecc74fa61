#pragma once

#include "printing/shell/ReportWindow.h"

// The company-payer receipt list: the guarantor bills of a period's bills of company
// patients (patient group 5), each once, with what the guarantor and the patient owe and
// the difference.
class frmLaporanPenerimaanKasirPerusahaan : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanPenerimaanKasirPerusahaan();

    // idKasir is a text printed as it stands; idDokter is taken and not used.
    void CetakLaporanPenerimaanKasirPerusahaan(const QString &idKasir, const QString &tglAwal,
                                               const QString &tglAkhir, const QString &idPegawai,
                                               const QString &idRuangan, const QString &idDokter,
                                               const QString &view);
};
