#pragma once

#include "printing/shell/ReportWindow.h"

// The patient census: the patients registered between two moments who have not gone
// home, with room, doctor and diagnosis; optionally narrowed to a room, its department
// and a patient type. The preview offers the registered-patient list's printer; a
// direct print goes to the census printer.
class frmCRCetakSensus : public ReportWindow {
    Q_OBJECT
public:
    frmCRCetakSensus();

    void CetakSensus(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                     const QString &strIdDepartement, const QString &strIdKelompokPasien,
                     const QString &strIdPegawai, const QString &view);
};
