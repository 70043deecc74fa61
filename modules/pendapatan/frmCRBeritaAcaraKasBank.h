#pragma once

#include "printing/shell/ReportWindow.h"

// The minutes of the cashier's cash and bank count: the receipts, expenditures, total and
// opening and closing balance of the cash and of the bank of one prepared run, under the
// day, date and time of the count.
class frmCRBeritaAcaraKasBank : public ReportWindow {
    Q_OBJECT
public:
    frmCRBeritaAcaraKasBank();

    // The day, date and time are shown as sent. Any failure ends it without a message.
    void Cetak(const QString &hari, const QString &Tgl, const QString &jam, const QString &idTemp,
               const QString &view);
};
