#pragma once

#include "modules/labels/LabelWindow.h"

// The outpatient label recap (Cr_cetakLabelRekapKecil): one small label per medicine
// line of a prescription, each under its own name with its quantity, the four intake
// slots, the dose line and its own usage note. view is not read: labels always print; a
// prescription without lines prints nothing.
class frmCetakLabelFarmasiRajal : public LabelWindow {
    Q_OBJECT
public:
    void CetakLabelFarmasiRekapRajal(const QString &norec, const QString &view);
};
