#pragma once

#include "modules/laporanpelayanan/InpatientRevenueWindow.h"

// The revenue recap: per room, the value and volume of accommodation, visits,
// consultations, procedures and equipment rental, and the discounts.
class frmCrRekapPendapatanInap : public InpatientRevenueWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used.
    void CetakLaporanPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                                const QString &view);
};
