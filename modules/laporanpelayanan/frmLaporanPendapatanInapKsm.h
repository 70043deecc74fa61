#pragma once

#include "modules/laporanpelayanan/InpatientRevenueWindow.h"

// The volume and revenue list by the medical staff group that serves the room of each
// service; a room of two groups lists its lines under both, and the grand total counts
// each line once.
class frmLaporanPendapatanInapKsm : public InpatientRevenueWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used.
    void CetakLaporanPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &idKelompok,
                                const QString &idKsm, const QString &namaPrinted, const QString &view);
};
