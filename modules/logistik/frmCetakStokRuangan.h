#pragma once

#include "modules/logistik/StockReportWindow.h"

// The stock on hand of every room or one: per room, product and net price the summed
// quantity and its value.
class frmCetakStokRuangan : public StockReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &strIdRuangan, const QString &view, const QString &strUser);
};
