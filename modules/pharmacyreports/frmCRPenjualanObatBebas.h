#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The detail of the over-the-counter sales of a period, line by line with product, unit,
// packaging and customer, on crDetailPengeluaranObatBebas2.
class frmCRPenjualanObatBebas : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRPenjualanObatBebas();

    // karyawan narrows to the sales to staff ("Karyawan") or, for any other text that is
    // not "", to the staff clinic's; idKelompokPasien plays no part.
    void Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
               const QString &idKelompokPasien, const QString &idPegawai, const QString &karyawan,
               const QString &view);
};
