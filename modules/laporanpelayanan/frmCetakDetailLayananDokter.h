#pragma once

#include "modules/laporanpelayanan/DoctorServiceWindow.h"

// The doctors' service detail: every service of a run with its patient, unit, doctor,
// patient group, care status, partner company, tariff, quantity and payment state.
class frmCetakDetailLayananDokter : public DoctorServiceWindow {
    Q_OBJECT
public:
    // The run's rows are the whole content: the department, room, patient group, service
    // and doctor values are accepted and not used, the dates only print.
    void CetakDetailLayanan(const QString &ID, const QString &tglAwal, const QString &tglAkhir,
                            const QString &idlaporan, const QString &strIdDepartemen, const QString &strIdRuangan,
                            const QString &strIdKelompokPasien, const QString &Layanan, const QString &strIdDokter);
};
