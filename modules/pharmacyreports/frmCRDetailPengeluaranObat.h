#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The dispensing detail of a period: the prescription lines and the over-the-counter sale
// lines of walk-in and registered customers, in order of time, on crDetailPengeluaranObat2.
class frmCRDetailPengeluaranObat : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRDetailPengeluaranObat();

    // idKelompokPasien narrows the prescriptions only; idPegawai is the prescriber of a
    // prescription and the employee responsible for a sale.
    void Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
               const QString &idKelompokPasien, const QString &idPegawai, const QString &view);
};
