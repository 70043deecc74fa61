#pragma once

#include "printing/shell/ReportWindow.h"

// The attachment to the minutes of the cash and bank count: the cash of one prepared run
// counted by denomination, its two bank amounts and the bank amount in words.
class frmCRLampiranBeritaAcaraKasBank : public ReportWindow {
    Q_OBJECT
public:
    frmCRLampiranBeritaAcaraKasBank();

    // Any failure ends it without a message.
    void Cetak(const QString &idTemp, const QString &view);
};
