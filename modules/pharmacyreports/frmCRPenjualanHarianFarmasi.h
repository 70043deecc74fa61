#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The pharmacy's daily sales recap: the prescription lines of a period, or the lines of
// its over-the-counter sales, on crPenjualanHarianFarmasi.
class frmCRPenjualanHarianFarmasi : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRPenjualanHarianFarmasi();

    void CetakPenjualanHarianFarmasi(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                     const QString &idRuangan, const QString &idKelompokPasien,
                                     const QString &idPegawai, const QString &view);
    // Walk-in and registered customers together; idKelompokPasien plays no part.
    void CetakPenjualanHarianFarmasiBebas(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                          const QString &idRuangan, const QString &idKelompokPasien,
                                          const QString &idPegawai, const QString &view);
};
