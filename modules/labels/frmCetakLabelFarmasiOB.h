#pragma once

#include "modules/labels/LabelWindow.h"

// The medicine labels of an over-the-counter sale (strukpelayanan_t by its record
// number), one per sale line, with the sale's number and date and the buyer's name:
// on the normal layout (Cr_cetakLabelFarmasi) and on the small one (Cr_cetakLabelKecil)
// with the dose line, quantity, unit and intake slots. view is not read: labels always
// print.
class frmCetakLabelFarmasiOB : public LabelWindow {
    Q_OBJECT
public:
    // Sends the report to the printer also when the sale has no such lines.
    void CetakLabelFarmasiOB(const QString &norec, const QString &view);
    // A sale without such lines prints nothing.
    void CetakLabelFarmasiOBKecil(const QString &norec, const QString &view);
};
