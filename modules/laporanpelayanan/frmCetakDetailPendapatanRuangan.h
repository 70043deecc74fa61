#pragma once

#include "modules/laporanpelayanan/RoomStaffRevenueWindow.h"

// The unit revenue detail: the recap's lines with the registration date, the patient
// and the patient group.
class frmCetakDetailPendapatanRuangan : public RoomStaffRevenueWindow {
    Q_OBJECT
public:
    void CetakDetailPendapatanRuangan(const QString &ID, const QString &tglAwal, const QString &tglAkhir,
                                      const QString &strIdDepartemen, const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                      const QString &strIdDokter);
};
