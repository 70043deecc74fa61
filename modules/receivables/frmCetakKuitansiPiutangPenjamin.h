#pragma once

#include "modules/receivables/ReceivableWindow.h"

// The receipt for what a guarantor pays of one receivable posting: its verified shares
// totalled, the surcharge by the total's size and the grand total in figures and words.
class frmCetakKuitansiPiutangPenjamin : public ReceivableWindow {
    Q_OBJECT
public:
    frmCetakKuitansiPiutangPenjamin();

    void CetakKuitansiPiutangPenjamin(const QString &idKasir, const QString &noPosting, const QString &namaPrinted,
                                      const QString &view);
};
