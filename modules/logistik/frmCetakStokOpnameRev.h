#pragma once

#include "modules/logistik/StockReportWindow.h"

// The stock-taking report of the rows the web application prepared in
// temp_laporanstokopname_t, dated in the period (bounds as sent, both included), for every
// room or one.
class frmCetakStokOpnameRev : public StockReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &view,
               const QString &strUser);
};
