#pragma once

#include "modules/kasir/KwitansiWindow.h"

// The discharge card of a registration, printed on the receipt printer.
class frmCRKIP : public KwitansiWindow {
    Q_OBJECT
public:
    void CetakKIP(const QString &strNoregistrasi, qint16 jumlahCetak, const QString &strIdPegawai, const QString &view);
};
