#pragma once

#include "modules/bills/RecapBillWindow.h"

// The inpatient itemised bill: numbered lines by room, one per product of what was not
// prescribed and one "Pemakaian Obat & Alkes" of the prescribed goods, with the recap's
// footer and receivables; the words fall back on the lines' total while the share is 0.
class frmCRCetakRincianBiayaRanap : public RecapBillWindow {
    Q_OBJECT
public:
    void CetakRincianBiayaRanap(const QString &strNoregistrasi, const QString &strNoStruk,
                                const QString &strNoKwitansi, const QString &strIdPegawai, const QString &view);
};
