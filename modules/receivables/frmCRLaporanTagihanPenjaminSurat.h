#pragma once

#include "modules/receivables/ReceivableWindow.h"

// The letter that bills a guarantor for one receivable posting: the company, the total of
// its verified shares, the surcharge and the grand total in figures and words.
class frmCRLaporanTagihanPenjaminSurat : public ReceivableWindow {
    Q_OBJECT
public:
    frmCRLaporanTagihanPenjaminSurat();

    void CetakLaporanTagihanPenjaminSurat(const QString &idKasir, const QString &noPosting,
                                          const QString &namaPrinted, const QString &view);
};
