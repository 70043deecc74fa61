#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The prescription lines of a period by prescriber, with the visit's room and the
// patient, on crPenjualanObatPerDokter.
class frmCRPenjualanObatPerDokter : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRPenjualanObatPerDokter();

    // The age printed is that of the patient of the first line, in calendar years to
    // today; "-" when the period has no line.
    void CetakPenjualanObatPerDokter(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                     const QString &idRuangan, const QString &idKelompokPasien,
                                     const QString &idPegawai, const QString &view);
};
