#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The pharmacy's sales recap over prescriptions and over-the-counter sales together, on
// crPenjualanHarianFarmasi under its own title.
class frmCRPenjualanFarmasi : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRPenjualanFarmasi();

    // idKelompokPasien narrows the prescriptions only: an over-the-counter sale counts as
    // "umum/sendiri".
    void CetakPenjualanFarmasi(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                               const QString &idRuangan, const QString &idKelompokPasien, const QString &idPegawai,
                               const QString &view);
};
