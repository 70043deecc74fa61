#pragma once

#include "printing/shell/ReportWindow.h"

// The cashier's daily cash and bank book: the lines of one cash-book run that the web
// application prepared, with their voucher, account, description, debit, credit and running
// balance between the run's opening and closing balance.
class frmCRLaporanHarianKasBank : public ReportWindow {
    Q_OBJECT
public:
    frmCRLaporanHarianKasBank();

    void Cetak(const QString &idBKU, const QString &tglAwal, const QString &tglAkhir, const QString &view,
               const QString &user, const QString &Judul);
};
