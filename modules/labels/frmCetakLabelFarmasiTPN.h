#pragma once

#include "modules/labels/DispensedItemLabelWindow.h"

// The parenteral-nutrition label (Cr_cetakLabelFarmasiTPN): the dispensed items without the prescription date.
class frmCetakLabelFarmasiTPN : public DispensedItemLabelWindow {
    Q_OBJECT
public:
    void CetakLabelFarmasi(const QString &norec, const QString &view);
};
