#pragma once

#include "modules/kasir/KwitansiWindow.h"

// The letter that asks a registration's family for a deposit: the total and the deposit the
// cashier gives, the shortfall between them in figures and words, and the patient's details.
class frmCRSuratTagihanDeposit : public KwitansiWindow {
    Q_OBJECT
public:
    frmCRSuratTagihanDeposit();

    void Cetak(const QString &Noregistrasi, const QString &total, const QString &deposit, const QString &view);
};
