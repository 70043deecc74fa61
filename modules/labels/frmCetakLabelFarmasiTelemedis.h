#pragma once

#include "modules/labels/SmallLabelWindow.h"

// The telemedicine medicine label (Cr_cetakLabelTelemedis): the small label's rows and
// texts on the telemedicine layout. view is not read: labels always print.
class frmCetakLabelFarmasiTelemedis : public SmallLabelWindow {
    Q_OBJECT
public:
    void CetakLabelFarmasi(const QString &norec, const QString &view);
};
