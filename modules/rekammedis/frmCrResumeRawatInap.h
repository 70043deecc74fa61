#pragma once

#include "printing/shell/ReportWindow.h"

// The inpatient visit resume: the discharge summary of one stay, with the patient's
// identity, admission and discharge, last room, the clinical summary and the medicine
// lines of the resume.
class frmCrResumeRawatInap : public ReportWindow {
    Q_OBJECT
public:
    frmCrResumeRawatInap();

    void Cetak(const QString &noCm, const QString &norec, const QString &view);
};
