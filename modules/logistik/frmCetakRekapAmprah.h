#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The recap of the requisitions (request kinds 1 and 2) served in a period to the rooms
// of eight departments: by department and room, one row per issue, detailed product
// kind, price and quantity, with the number of such lines and their amount.
class frmCetakRekapAmprah : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &view, const QString &strUser);
};
