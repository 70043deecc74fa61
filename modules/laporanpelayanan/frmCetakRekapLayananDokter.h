#pragma once

#include "modules/laporanpelayanan/DoctorServiceWindow.h"

// The doctors' service recap: the services of a run by doctor, unit and class with
// tariff and quantity.
class frmCetakRekapLayananDokter : public DoctorServiceWindow {
    Q_OBJECT
public:
    // As the detail: only the run id and the dates (printed) count.
    void CetakRekapLayanan(const QString &ID, const QString &tglAwal, const QString &tglAkhir,
                           const QString &idlaporan, const QString &strIdDepartemen, const QString &strIdRuangan,
                           const QString &strIdKelompokPasien, const QString &Layanan, const QString &strIdDokter);
};
