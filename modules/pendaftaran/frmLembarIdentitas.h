#pragma once

#include "modules/pendaftaran/RefreshOptionWindow.h"

// The patient identity sheet: the patient's particulars by medical-record number with
// the photo, the caller's age, payer and officer texts, and the date and time of one
// registration, over a main report and three subreports.
class frmLembarIdentitas : public RefreshOptionWindow {
    Q_OBJECT
public:
    frmLembarIdentitas();

    // Noreg may be empty (no registration date and time). A patient that is not found
    // still gets the sheet, with the default photo and its subreports hidden.
    void Cetak(const QString &noCm, const QString &Noreg, const QString &caraBayar, const QString &umur,
               const QString &Petugas, const QString &view);
};
