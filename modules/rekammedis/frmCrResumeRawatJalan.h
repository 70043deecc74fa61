#pragma once

#include "printing/shell/ReportWindow.h"

// The outpatient visit resume: a patient's identity and every outpatient resume recorded
// for them, with its date, clinic, doctor, diagnosis, examination and past history.
class frmCrResumeRawatJalan : public ReportWindow {
    Q_OBJECT
public:
    frmCrResumeRawatJalan();

    void Cetak(const QString &noCm, const QString &view);
};
