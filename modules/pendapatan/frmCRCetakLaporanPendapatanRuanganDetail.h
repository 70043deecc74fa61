#pragma once

#include "modules/pendapatan/UnitRevenueWindow.h"

// The revenue by unit in detail: the summary's lines split by registration and bill, each
// with its patient and whether it is paid ("Sudah") or not ("Belum").
class frmCRCetakLaporanPendapatanRuanganDetail : public UnitRevenueWindow {
    Q_OBJECT
public:
    frmCRCetakLaporanPendapatanRuanganDetail();

    void CetakLaporanPendapatanRuanganDetail(const QString &tglAwal, const QString &tglAkhir,
                                             const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                             const QString &strIdPegawai, const QString &view);
};
