#pragma once

#include "modules/labels/DispensedItemLabelWindow.h"

// The admin label (Cr_cetakLabelFarmasiAdmin): the dispensed items with the prescription date.
class frmCetakLabelFarmasiAdmin : public DispensedItemLabelWindow {
    Q_OBJECT
public:
    void CetakLabelFarmasi(const QString &norec, const QString &view);
};
