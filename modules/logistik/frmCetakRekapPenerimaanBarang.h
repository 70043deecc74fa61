#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The recap of the goods received in a period: every line of every receipt whose number
// holds "RS" in either case, dated between the two bounds, both included.
class frmCetakRekapPenerimaanBarang : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &view, const QString &strUser);
};
