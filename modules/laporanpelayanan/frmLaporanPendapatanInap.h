#pragma once

#include "modules/laporanpelayanan/InpatientRevenueWindow.h"

// The volume and revenue list: every service line of the period under its room and
// category, with its patient group, price and volume.
class frmLaporanPendapatanInap : public InpatientRevenueWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used.
    void CetakLaporanPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &idKelompok,
                                const QString &namaPrinted, const QString &view);
};
