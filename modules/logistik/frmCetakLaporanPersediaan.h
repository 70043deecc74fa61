#pragma once

#include "modules/logistik/StockReportWindow.h"

// The inventory recap of the stock closings in a period (bounds as sent, both included):
// per product its opening, receipt, issue and closing quantity, price and value, for
// every room or one.
class frmCetakLaporanPersediaan : public StockReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &view,
               const QString &strUser);
};
