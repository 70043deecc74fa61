#pragma once

#include "modules/Piutang/GuarantorPosting.h"
#include "modules/Piutang/ReceivableWindow.h"

// The letters that bill the guarantors of one receivable posting: one letter per company,
// with the total of its own verified shares, the surcharge and the grand total in figures
// and words.
class frmCRLaporanTagihanPenjaminSurat : public ReceivableWindow {
    Q_OBJECT
public:
    frmCRLaporanTagihanPenjaminSurat();

    void CetakLaporanTagihanPenjaminSurat(const QString &idKasir, const QString &noPosting,
                                          const QString &namaPrinted, const QString &view);

private:
    void letterTo(const GuarantorPosting::Company &company, const QString &view);
};
