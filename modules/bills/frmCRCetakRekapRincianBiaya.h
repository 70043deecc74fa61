#pragma once

#include "modules/bills/RecapBillWindow.h"

// The itemised bill recap: the registration's lines gathered into "RAWAT INAP", "RAWAT
// JALAN" and "FARMASI" with their subtotals, the room and its class, the footer figures, the
// words of the guarantor's share (of the amount to pay while the share is 0) and the
// guarantor's receivables.
class frmCRCetakRekapRincianBiaya : public RecapBillWindow {
    Q_OBJECT
public:
    void Cetak(const QString &strNoregistrasi, const QString &strNoStruk, const QString &strNoKwitansi,
               const QString &strIdPegawai, const QString &view);
};
