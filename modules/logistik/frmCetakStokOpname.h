#pragma once

#include "modules/logistik/StockReportWindow.h"

// The stock-taking report of the stock closings in a period (bounds as sent, both
// included), for every room or one: each counted product with its receipt date and expiry.
class frmCetakStokOpname : public StockReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &view,
               const QString &strUser);
};
