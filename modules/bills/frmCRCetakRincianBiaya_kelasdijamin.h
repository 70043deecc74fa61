#pragma once

#include "modules/bills/BillWindow.h"

// The itemised bill of a patient whose guarantor covers another class: each line beside
// its class of origin with the price and amount there; an amount to pay below 0 shows as
// 0 and the words are those of the lines' total.
class frmCRCetakRincianBiaya_kelasdijamin : public BillWindow {
    Q_OBJECT
public:
    void CetakRincianBiaya(const QString &strNoregistrasi, const QString &strNoStruk, const QString &strNoKwitansi,
                           const QString &strIdPegawai, const QString &view);
};
