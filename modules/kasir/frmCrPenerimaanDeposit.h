#pragma once

#include "modules/kasir/InpatientListWindow.h"

// The deposits received from discharged inpatients of a period, one row per registration.
class frmCrPenerimaanDeposit : public InpatientListWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan, const QString &idKelompok,
               const QString &Noreg, const QString &noMr, const QString &namapasien, const QString &namaLogin,
               const QString &view);
};
