#pragma once

#include "modules/Piutang/GuarantorPosting.h"
#include "modules/Piutang/ReceivableWindow.h"

// The receipts for what the guarantors pay of one receivable posting: one receipt per
// company, its own verified shares totalled, the surcharge by that total's size and the
// grand total in figures and words.
class frmCetakKuitansiPiutangPenjamin : public ReceivableWindow {
    Q_OBJECT
public:
    frmCetakKuitansiPiutangPenjamin();

    void CetakKuitansiPiutangPenjamin(const QString &idKasir, const QString &noPosting, const QString &namaPrinted,
                                      const QString &view);

private:
    void receiptFor(const GuarantorPosting::Company &company, const QString &namaPrinted, const QString &view);
};
