#pragma once

#include "modules/bills/BillWindow.h"

// The bill summary: every line, the fee lines included, the footer amounts, the words of
// the lines' total and the insurer's letter, which a registration without an insurance
// use leaves as the definition shows it.
class frmCRCetakRekapBiaya : public BillWindow {
    Q_OBJECT
public:
    void CetakRincianBiaya(const QString &strNoregistrasi, const QString &strNoStruk, const QString &strNoKwitansi,
                           const QString &strIdPegawai, const QString &view);
};
