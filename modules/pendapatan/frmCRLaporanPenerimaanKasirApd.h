#pragma once

#include "modules/pendapatan/CashierReceiptWindow.h"

// The cashier's receipt report by paid service: the services paid by each bill's last receipt of a period, summed per registration, receipt and visited room, and the receipts of bills without a registration.
class frmCRLaporanPenerimaanKasirApd : public CashierReceiptWindow {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanKasirApd();

    // idKasir is printed as it stands; idDokter is taken and not used.
    void Cetak(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir, const QString &idPegawai,
                 const QString &idDept, const QString &idRuangan, const QString &idDokter, const QString &view);
};
