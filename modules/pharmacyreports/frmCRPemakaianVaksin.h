#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The vaccines given in a period: in detail (crDetailPemkaianVaksin), one row per patient,
// vaccine, price, moment and staff member, or in recap (crRekapPemkaianVaksin), one row per
// room with a column per vaccine. A window holds the one report its member made, which the
// print and printer-setup buttons of its preview act on.
class frmCRPemakaianVaksin : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRPemakaianVaksin();

    // a is taken and plays no part in either.
    void CetakDetail(const QString &a, const QString &tglAwal, const QString &tglAkhir, const QString &namaPrinted,
                     const QString &view);
    void cetakRekap(const QString &a, const QString &tglAwal, const QString &tglAkhir, const QString &namaPrinted,
                    const QString &view);
};
