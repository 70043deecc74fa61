#pragma once

#include "modules/pendapatan/FeeReceiptWindow.h"

// The fee-for-service share of the receipts: the medical fee of the bills of registrations
// off hours, a line per registration, visit room and doctor, cashier and payment method.
class frmCRLaporanPenerimaanFFS : public FeeReceiptWindow {
    Q_OBJECT
public:
    void CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idRuangan, const QString &idDokter, const QString &NamaKasir,
                                const QString &view);
};
