#pragma once

#include "modules/laporanpelayanan/InpatientRevenueWindow.h"

// The volume and revenue list with the class of each visit; visits without a class are
// left out.
class frmLaporanPendapatanInapPerKelas : public InpatientRevenueWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used.
    void CetakLaporanPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &idKelompok,
                                const QString &kelasfk, const QString &namaPrinted, const QString &view);
};
