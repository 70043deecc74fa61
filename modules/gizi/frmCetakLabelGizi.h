#pragma once

#include "printing/shell/ReportWindow.h"

// The meal labels of diet orders (Cr_cetakLabelGiziRevSatu): one 80 × 50 mm label per order
// with the patient, ward, class, diet and remark, meal kind, order date and the time the
// meal is served. The preview starts on the printer of "LabelGizi".
class frmCetakLabelGizi : public ReportWindow {
    Q_OBJECT
public:
    frmCetakLabelGizi();

    // The labels of the orders Noregistrasi lists (DietOrderList), every one qty times
    // (LabelRows::fromQty, as the patient labels) in one job, the copies as whole sets. view exactly "false"
    // prints on the printer of "LabelGizi"; anything else shows the preview. An empty list,
    // a count beyond 16 bits, a list naming
    // no order or a failing query prints and shows nothing.
    void Cetak(const QString &Noregistrasi, const QString &view, const QString &qty);
};
