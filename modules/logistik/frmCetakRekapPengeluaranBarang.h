#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The recap of the goods issues that left the main store (room 50) in a period: one row per
// issue line with its rooms, product, price, quantity and amount, and the total.
class frmCetakRekapPengeluaranBarang : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &view, const QString &strUser);
};
