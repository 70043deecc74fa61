#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// The pharmacy's receipts of a period, on crLapKwitansiApotik: one line per billed
// prescription and per paid over-the-counter sale, with what was paid in cash and what a
// guarantor pays.
class frmKwitansiApotik : public PharmacyReportWindow {
    Q_OBJECT
public:
    frmKwitansiApotik();

    // idKelompokPasien narrows the prescriptions only; idPegawai is the prescriber of a
    // prescription and the employee responsible for a sale.
    void Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
               const QString &idKelompokPasien, const QString &idPegawai, const QString &view);
};
