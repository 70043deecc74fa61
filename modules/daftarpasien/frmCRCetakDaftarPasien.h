#pragma once

#include "printing/shell/ReportWindow.h"

// The registered-patient list of the registration desk: the registrations of a period
// with their visit rooms, cancelled registrations left out, optionally narrowed to a
// room, its department and a patient type.
class frmCRCetakDaftarPasien : public ReportWindow {
    Q_OBJECT
public:
    frmCRCetakDaftarPasien();

    void CetakPasienDaftar(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                           const QString &strIdDepartement, const QString &strIdKelompokPasien,
                           const QString &strIdPegawai, const QString &view);
};
