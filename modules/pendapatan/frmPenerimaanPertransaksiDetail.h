#pragma once

#include "modules/pendapatan/CashierReceiptWindow.h"

// The receipts per transaction in detail: each receipt of a bill received in a period with
// its bill's revenue by kind of service and of sale, grouped by cashier.
class frmPenerimaanPertransaksiDetail : public CashierReceiptWindow {
    Q_OBJECT
public:
    frmPenerimaanPertransaksiDetail();

    // strIdPegawai is printed as it stands.
    void Cetak(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
               const QString &idDokter, const QString &view, const QString &strIdPegawai);
};
