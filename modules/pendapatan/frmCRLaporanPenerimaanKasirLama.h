#pragma once

#include "modules/pendapatan/CashierReceiptWindow.h"

// The cashier's receipt report in the older layout: a line per receipt of a bill received in a period, without room and doctor.
class frmCRLaporanPenerimaanKasirLama : public CashierReceiptWindow {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanKasirLama();

    // idKasir is printed as it stands; idDokter is taken and not used.
    void CetakLaporanPenerimaanKasirLama(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir, const QString &idPegawai,
                 const QString &idDept, const QString &idRuangan, const QString &idDokter, const QString &view);
};
