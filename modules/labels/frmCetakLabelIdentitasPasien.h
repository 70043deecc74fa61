#pragma once

#include "modules/labels/LabelWindow.h"

// The patient identity label of a registration (Cr_cetakLabelIdentitasPaisien): record
// number, name, date of birth, address, telephone and registration date, always printed
// on the printer named under "LabelIdentitasPasien" (view and user are not read). A
// missing or unknown printer, an empty or unknown registration number print nothing and
// say so.
class frmCetakLabelIdentitasPasien : public LabelWindow {
    Q_OBJECT
public:
    void CetakLabel(const QString &norec, const QString &view, const QString &user);
};
