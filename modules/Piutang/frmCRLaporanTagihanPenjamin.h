#pragma once

#include "modules/Piutang/ReceivableWindow.h"

// The report that bills a guarantor for one receivable posting line by line: each service
// line of the verified bills with its amount under its category, then the total of shares,
// the surcharge and the grand total in figures and words.
class frmCRLaporanTagihanPenjamin : public ReceivableWindow {
    Q_OBJECT
public:
    frmCRLaporanTagihanPenjamin();

    void CetakLaporanTagihanPenjamin(const QString &idKasir, const QString &noPosting, const QString &namaPrinted,
                                     const QString &view);
};
