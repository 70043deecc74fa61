#pragma once

#include "modules/labels/DispensedItemLabelWindow.h"

// The chemotherapy label (Cr_cetakLabelFarmasiKemo): the dispensed items without the prescription date.
class frmCetakLabelFarmasiKemo : public DispensedItemLabelWindow {
    Q_OBJECT
public:
    void CetakLabelFarmasi(const QString &norec, const QString &view);
};
