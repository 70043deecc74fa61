#pragma once

#include "modules/Piutang/ReceivableWindow.h"

// The receipt for what a guarantor pays of one patient's registration: the guarantor's part
// of the bill in figures and words.
class frmCetakKuitansiPiutangPenjaminPasien : public ReceivableWindow {
    Q_OBJECT
public:
    frmCetakKuitansiPiutangPenjaminPasien();

    void CetakKuitansiPiutangPenjamin(const QString &idKasir, const QString &Noregistrasi, const QString &view);
};
