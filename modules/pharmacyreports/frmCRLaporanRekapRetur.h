#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The medicine and medical-supply returns of a period, one row per returned line, on
// crDetailReturObatAlkes.
class frmCRLaporanRekapRetur : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRLaporanRekapRetur();

    // a is taken and plays no part.
    void Cetak(const QString &a, const QString &tglAwal, const QString &tglAkhir, const QString &namaPrinted,
               const QString &view);
};
