#pragma once

#include "modules/laporanpelayanan/PoliRevenueWindow.h"

// The polyclinic revenue recap: one line per visit room and patient type over a period.
class frmCRCetakRekapLaporanPendapatanPoli : public PoliRevenueWindow {
    Q_OBJECT
public:
    void CetakLaporanPendapatanPoli(const QString &tglAwal, const QString &tglAkhir, const QString &strIdDepartemen,
                                    const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                    const QString &strIdDokter, const QString &strIdPegawai, const QString &view);
};
