#pragma once

#include "printing/shell/ReportWindow.h"

// The medical records' daily census: for each inpatient ward and class the women and the
// men in care and the rooms' bed capacity, as it stands when it runs. List and print on
// "EMR-SuratPernyataanPenolakan", the printer of the medical-record forms.
class frmCetakLapSensusHarian : public ReportWindow {
    Q_OBJECT
public:
    frmCetakLapSensusHarian();

    // The census has no period: tglAwal and tglAkhir are not read.
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &view);
};
