#pragma once

#include "modules/laporanpelayanan/RoomStaffRevenueWindow.h"

// The unit revenue recap by staff member and room: the ticket, card, consultation and
// procedure amounts with their volumes and the discount.
class frmCetakRekapPendapatanRuangan : public RoomStaffRevenueWindow {
    Q_OBJECT
public:
    void CetakRekapPendapatanRuangan(const QString &ID, const QString &tglAwal, const QString &tglAkhir,
                                     const QString &strIdDepartemen, const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                     const QString &strIdDokter);
};
