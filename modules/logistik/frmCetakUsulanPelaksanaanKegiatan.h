#pragma once

#include "modules/logistik/ProcurementLetterWindow.h"

// The activity implementation proposal of a procurement order, with the confirmed
// quantities and the order's verification, signed by the hospital's fixed signer.
class frmCetakUsulanPelaksanaanKegiatan : public ProcurementLetterWindow {
    Q_OBJECT
public:
    // Ends without a page on any failure, a missing signer included; standard error says why.
    void Cetak(const QString &strNorec, const QString &view);
};
