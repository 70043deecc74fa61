#pragma once

#include "modules/kasir/KwitansiWindow.h"

// The registration receipt: the first payment found for a registration.
class frmCRCetakKuitansiPasien : public KwitansiWindow {
    Q_OBJECT
public:
    void CetakUlangJenisKuitansi(const QString &strNoregistrasi, qint16 jumlahCetak, const QString &view);
};
