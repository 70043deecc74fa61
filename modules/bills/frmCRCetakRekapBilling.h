#pragma once

#include "modules/bills/BillWindow.h"

// The billing recap: the bill summary's figures in the recap's layout; a registration
// without an insurance use shows no letter.
class frmCRCetakRekapBilling : public BillWindow {
    Q_OBJECT
public:
    void CetakRincianBiaya(const QString &strNoregistrasi, const QString &strNoStruk, const QString &strNoKwitansi,
                           const QString &strIdPegawai, const QString &view);
};
