#pragma once

#include "modules/Piutang/ReceivableWindow.h"

// The company receivable transactions of a period: every guarantor share posted on an
// active posting in the period, with what it billed, what is paid of it and the balance
// still owed, and the total of the balances in words.
class frmTransaksiPiutangPerusahaan : public ReceivableWindow {
    Q_OBJECT
public:
    frmTransaksiPiutangPerusahaan();

    void cetakTgl(const QString &tglAwal, const QString &tglAkhir, const QString &KelompokPasien,
                  const QString &idPerusahaan, const QString &namaPrinted, const QString &view);
};
