#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The recap of every sale line of a period, whatever the sale's number, optionally only
// the sales marked for a staff selector, on crPenjualanHarianFarmasi.
class frmCRPenjualanKaryawanFarmasi : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmCRPenjualanKaryawanFarmasi();

    // karyawan, when not "", keeps the sales whose namakurirpengirim is that text;
    // idKelompokPasien plays no part.
    void Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
               const QString &idKelompokPasien, const QString &idPegawai, const QString &karyawan,
               const QString &view);
};
