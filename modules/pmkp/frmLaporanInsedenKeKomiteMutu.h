#pragma once

#include "printing/shell/ReportWindow.h"

// The internal incident report a unit sends to the quality committee: one report row's
// patient, incident and handling texts and its coded answers as marked boxes. Loads and
// prints on "PasienDaftar".
class frmLaporanInsedenKeKomiteMutu : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanInsedenKeKomiteMutu();

    // A norec of no report (or of one whose sex or room has no master row) shows and
    // prints nothing.
    void Cetak(const QString &norec, const QString &view);
};
