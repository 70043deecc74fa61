#pragma once

#include "modules/bills/BillWindow.h"

// The itemised bill in the national insurer's layout: every line, the fee lines
// included, the footer amounts as the definition shows them and the words of the lines'
// total; no insurer's letter.
class frmCRCetakRincianBiayaBPJS : public BillWindow {
    Q_OBJECT
public:
    void CetakRincianBiaya(const QString &strNoregistrasi, const QString &strNoStruk, const QString &strNoKwitansi,
                           const QString &strIdPegawai, const QString &view);
};
