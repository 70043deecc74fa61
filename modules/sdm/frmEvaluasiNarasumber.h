#pragma once

#include "modules/sdm/TrainingEvaluationWindow.h"

// The participants' evaluation of a training plan's speaker: fourteen scores per filled-in
// evaluation, the first one's date, total and suggestion, and the plan's speaker.
class frmEvaluasiNarasumber : public TrainingEvaluationWindow {
    Q_OBJECT
public:
    frmEvaluasiNarasumber();

    void Cetak(const QString &view, const QString &noPlanning);
};
