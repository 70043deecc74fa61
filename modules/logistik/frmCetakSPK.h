#pragma once

#include "modules/logistik/ProcurementLetterWindow.h"

// The work order letter of a procurement order: the contract, the supplier, the lines with
// their totals, the amount in words and the work-order signer.
class frmCetakSPK : public ProcurementLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &strNorec, const QString &view);
};
