#pragma once

#include "modules/labels/LabelWindow.h"

// The windows of the small medicine labels of a prescription (Cr_cetakLabelKecil and
// the telemedicine layout, which carries the same objects): one label per medicine with
// its quantity, the dose line, the four intake slots and the usage note.
class SmallLabelWindow : public LabelWindow {
    Q_OBJECT
protected:
    // Every medicine of the prescription on the layout, its number replaced by the
    // pharmacy-queue number when it has one; a prescription without medicine prints
    // nothing.
    void printPrescription(const QString &definition, const QString &norec);
};
