#pragma once

#include "printing/shell/WorkbookWindow.h"

#include <QString>

// Form RL 3.15, a year's activity by payment method: for each method the inpatients and
// their days of care, and the outpatient, laboratory, radiology and other visits.
class frmCetakCaraBayar : public WorkbookWindow {
public:
    // tahun is compared, as text, with the calendar year of each visit; it is not checked.
    void Cetak(const QString &tahun);
};
