#pragma once

#include "printing/shell/ReportWindow.h"

// The insured-patient census: the visits registered in a period with last room, ward,
// bed and whether the patient is an inpatient; optionally narrowed to the visit's room,
// that room's department and a patient type (which is how the desk limits it to BPJS).
class frmCRCetakSensusBPJS : public ReportWindow {
    Q_OBJECT
public:
    frmCRCetakSensusBPJS();

    void CetakSensusBPJS(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                         const QString &strIdDepartement, const QString &strIdKelompokPasien,
                         const QString &strIdPegawai, const QString &view);
};
