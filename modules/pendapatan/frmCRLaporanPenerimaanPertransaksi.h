#pragma once

#include "modules/pendapatan/CashierReceiptWindow.h"

// The receipts per transaction: a line per receipt of a bill received in a period, with the
// kind of transaction, grouped by cashier.
class frmCRLaporanPenerimaanPertransaksi : public CashierReceiptWindow {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanPertransaksi();

    // strIdPegawai is printed as it stands.
    void CetakLaporanPenerimaanPertransaksi(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                            const QString &idRuangan, const QString &idDokter, const QString &view,
                                            const QString &strIdPegawai);
};
