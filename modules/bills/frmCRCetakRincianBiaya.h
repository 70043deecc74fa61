#pragma once

#include "modules/bills/BillWindow.h"

// The itemised bill: every line of the registration but the administration fee and the
// stamp duty, the totals, the words of the guarantor's share (of the total while the share
// is 0) and the insurer's letter. The bill number "TOTALTOTALTOTAL" asks for the total
// bill, which shows no deposit and no totals section.
class frmCRCetakRincianBiaya : public BillWindow {
    Q_OBJECT
public:
    void CetakRincianBiaya(const QString &strNoregistrasi, const QString &strNoStruk, const QString &strNoKwitansi,
                           const QString &strIdPegawai, const QString &view);
};
