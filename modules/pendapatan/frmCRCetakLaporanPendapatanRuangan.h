#pragma once

#include "modules/pendapatan/UnitRevenueWindow.h"

// The revenue by unit in summary: a line per visit room and patient group of the services
// rendered over a period of whole days, with the counts and amounts of tickets, cards,
// consultations and procedures and the discount.
class frmCRCetakLaporanPendapatanRuangan : public UnitRevenueWindow {
    Q_OBJECT
public:
    frmCRCetakLaporanPendapatanRuangan();

    void CetakLaporanPendapatanRuangan(const QString &tglAwal, const QString &tglAkhir,
                                       const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                       const QString &strIdPegawai, const QString &view);
};
