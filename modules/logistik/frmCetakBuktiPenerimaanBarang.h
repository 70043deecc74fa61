#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The detail of one goods receipt: every line by product name with its amount, the
// receiving rooms and the supplier from the receipt. A receipt without lines prints nothing.
class frmCetakBuktiPenerimaanBarang : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &strNores, const QString &view, const QString &strUser);
};
