#pragma once

#include "modules/logistik/ProcurementLetterWindow.h"

// The goods request proposal of a procurement order, signed by the order's officer.
class frmCetakUsulanPermintaanBarang : public ProcurementLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &strNorec, const QString &view);
};
