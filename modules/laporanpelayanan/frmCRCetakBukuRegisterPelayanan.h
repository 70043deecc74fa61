#pragma once

#include "data/QueryBuilder.h"
#include "printing/shell/ReportWindow.h"

// The service register: every service line given to registered patients in a period,
// optionally narrowed to a room, its department, a payer group and a doctor.
class frmCRCetakBukuRegisterPelayanan : public ReportWindow {
    Q_OBJECT
public:
    frmCRCetakBukuRegisterPelayanan();

    void CetakBukuRegisterPelayanan(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                                    const QString &strIdDepartement, const QString &strIdKelompokPasien,
                                    const QString &strIdDokter, const QString &strIdPegawai, const QString &view);
    // The register's rows, one per product, price and visit room of a registration.
    static QueryBuilder RegisterQuery(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                                      const QString &strIdDepartement, const QString &strIdKelompokPasien,
                                      const QString &strIdDokter);
};
