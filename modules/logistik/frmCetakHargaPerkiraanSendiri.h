#pragma once

#include "modules/logistik/ProcurementLetterWindow.h"

// The owner's price estimate of a procurement order: its lines with their prices and
// totals, and the estimating officer.
class frmCetakHargaPerkiraanSendiri : public ProcurementLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &strNorec, const QString &view);
};
