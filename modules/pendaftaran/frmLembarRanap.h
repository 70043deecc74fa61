#pragma once

#include "modules/pendaftaran/RefreshOptionWindow.h"

// The inpatient admission sheet: the patient's particulars by medical-record number, the
// inpatient unit, room, class, doctor and origin of one registration, the count of the
// patient's inpatient stays, and the caller's age, payer and officer texts.
class frmLembarRanap : public RefreshOptionWindow {
    Q_OBJECT
public:
    frmLembarRanap();

    // strNoregis may be empty. A patient or an inpatient registration that is not found
    // still gets the sheet, with its subreports hidden.
    void Cetak(const QString &noCm, const QString &caraBayar, const QString &umur, const QString &Petugas,
               const QString &strNoregis, const QString &view);
};
