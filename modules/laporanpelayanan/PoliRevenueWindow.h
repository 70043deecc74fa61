#pragma once

#include "printing/shell/ReportWindow.h"

// What the polyclinic revenue detail and recap share: one query of the services rendered
// in a period, a row per registration and visit room with its visit status, doctor,
// bill and payment state, summed into the revenue columns; the period, printed-by and
// patient-type texts; the printer of "LaporanPendapatanPoli".
class PoliRevenueWindow : public ReportWindow {
    Q_OBJECT
protected:
    struct Kind {
        QString definition;
        // The departments the department value 18 (outpatient care) stands for.
        QString outpatientCare;
        // The detail lists the patients, with their ages and doctors.
        bool perPatient = false;
    };

    PoliRevenueWindow();

    void print(const Kind &kind, const QString &tglAwal, const QString &tglAkhir, const QString &strIdDepartemen,
               const QString &strIdRuangan, const QString &strIdKelompokPasien, const QString &strIdDokter,
               const QString &strIdPegawai, const QString &view);
};
