#pragma once

#include "modules/pendapatan/CashierReceiptWindow.h"

// The cashier's receipt report: a line per receipt of a bill received in a period, with the registration's room and doctor.
class frmCRLaporanPenerimaanKasir : public CashierReceiptWindow {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanKasir();

    // idKasir is printed as it stands; idDokter is taken and not used.
    void CetakLaporanPenerimaanKasir(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir, const QString &idPegawai,
                 const QString &idDept, const QString &idRuangan, const QString &idDokter, const QString &view);
};
