#pragma once

#include "printing/shell/ReportWindow.h"

// What the unit revenue recap and detail share: the revenue of the registrations of a
// period (whole days by registration date) by room and staff member from v_pendapatan,
// without medicine, cancelled rows and the excluded staff; the period "TANGGAL
// dd-MM-yyyy  s/d  dd-MM-yyyy", the upper-cased name of the staff member who asks, and
// always a preview (the list comes up on "LaporanPasienPulang"). A failing step ends the
// member without a message.
class RoomStaffRevenueWindow : public ReportWindow {
    Q_OBJECT
protected:
    struct Document {
        QString definition;
        // The detail's lines also show the registration, the patient and the patient group.
        bool perPatient = false;
    };

    RoomStaffRevenueWindow();

    void showRevenue(const Document &document, const QString &ID, const QString &tglAwal, const QString &tglAkhir,
                     const QString &strIdDepartemen, const QString &strIdRuangan,
                     const QString &strIdKelompokPasien, const QString &strIdDokter);
};
