#pragma once

#include "modules/kasir/KwitansiWindow.h"

// The refund and payment voucher: money the hospital pays out, named by its voucher
// number, on the patient receipt's form.
class frmCetakKuitansiSbk : public KwitansiWindow {
    Q_OBJECT
public:
    void CetakUlangJenisKuitansi(const QString &strNoSbk, qint16 jumlahCetak, const QString &strIdPegawai,
                                 const QString &STD, const QString &view);
};
