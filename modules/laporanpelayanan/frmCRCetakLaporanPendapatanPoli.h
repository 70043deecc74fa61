#pragma once

#include "modules/laporanpelayanan/PoliRevenueWindow.h"

// The polyclinic revenue detail: every registration's services in a visit room over a
// period, with the patient, the doctor and whether the services are paid.
class frmCRCetakLaporanPendapatanPoli : public PoliRevenueWindow {
    Q_OBJECT
public:
    void CetakLaporanPendapatanPoli(const QString &tglAwal, const QString &tglAkhir, const QString &strIdDepartemen,
                                    const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                    const QString &strIdDokter, const QString &strIdPegawai, const QString &view);
};
