#pragma once

#include "modules/bills/BillWindow.h"

// The medicines and consumables bill: the prescribed lines of the registration, one line
// per service row, product and unit price with their quantities and amounts summed, under
// the bill header and above the footer figures. It prints on the "RincianObatAlkes"
// printer; the bill number "TOTALTOTALTOTAL" asks for the total bill, which shows no
// deposit and no figures section.
class frmCRCetakRincianBiayaObat : public BillWindow {
    Q_OBJECT
public:
    void CetakRincianBiayaObat(const QString &strNoregistrasi, const QString &strNoStruk,
                               const QString &strNoKwitansi, const QString &strIdPegawai, const QString &view);
};
