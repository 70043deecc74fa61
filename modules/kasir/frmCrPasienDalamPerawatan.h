#pragma once

#include "modules/kasir/InpatientListWindow.h"

// The inpatients of a period still in care and not yet billed, with their running charges,
// the fees a bill would add, their discounts and deposits and the balance still open.
class frmCrPasienDalamPerawatan : public InpatientListWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan, const QString &idKelompok,
               const QString &Noreg, const QString &noMr, const QString &namapasien, const QString &namaLogin,
               const QString &view);
};
