#pragma once

#include "modules/pendapatan/FeeRevenueWindow.h"

// The medical fee revenue list of the registrations registered off hours.
class frmCRLaporanPendapatanFFS : public FeeRevenueWindow {
    Q_OBJECT
public:
    // idKasir is taken and not used.
    void CetakLaporanPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idRuangan, const QString &idDokter, const QString &namaPrinted,
                                const QString &view);
};
