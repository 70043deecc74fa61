#pragma once

#include "modules/laporanpelayanan/InpatientRevenueWindow.h"

// The detail behind the revenue recap: per room, one line per patient with the
// registration, the bed and the recap's columns; strNoReg lists registration numbers
// joined by "|" ("" for all).
class frmCrRincianPendapatanHarianPerKelas : public InpatientRevenueWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used.
    void CetakLaporanPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &strNoReg, const QString &idDepartemen, const QString &idRuangan,
                                const QString &idKelas, const QString &namaPrinted, const QString &view);
};
