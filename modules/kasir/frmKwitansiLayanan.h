#pragma once

#include "modules/kasir/KwitansiWindow.h"

// The service receipt of one transaction: its service lines, which the hospital system
// prepares in temp_kwitansilayanan, and the payment made for them.
class frmKwitansiLayanan : public KwitansiWindow {
    Q_OBJECT
public:
    frmKwitansiLayanan();

    void Cetak(const QString &strNorec, const QString &strKeterangan, const QString &strIdPegawai,
               const QString &strIdRuangan, const QString &view);
};
