#pragma once

#include "modules/kasir/KwitansiWindow.h"

// The patient receipt in its seven kinds, told apart by the receipt identifier: a
// registration's payments, a non-service payment, a deposit, a deposit refund, a total
// for an amount the cashier gives, an instalment, and the payments of one bill.
class frmCRCetakKuitansiPasienV2 : public KwitansiWindow {
    Q_OBJECT
public:
    // STD is the payer's name, or the amount of a total receipt; a total receipt
    // empties it, so a later receipt of the same request names the patient as payer.
    void CetakUlangJenisKuitansi(const QString &strNoregistrasi, qint16 jumlahCetak, const QString &strIdPegawai,
                                 QString &STD, const QString &view);
};
