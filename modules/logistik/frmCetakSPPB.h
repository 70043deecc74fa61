#pragma once

#include "modules/logistik/ProcurementLetterWindow.h"

// The delivery request letter of a procurement order: its numbers and addressee, the lines
// with their discount, VAT and total, the amount in words and the ordering officer.
class frmCetakSPPB : public ProcurementLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &strNorec, const QString &view);
};
