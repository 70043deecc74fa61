#pragma once

#include "modules/sdm/TrainingEvaluationWindow.h"

// The participants' evaluation of how a training plan was organised: seven scores per
// filled-in evaluation and the first one's date, total and training material.
class frmEvaluasiPenyelenggara : public TrainingEvaluationWindow {
    Q_OBJECT
public:
    frmEvaluasiPenyelenggara();

    void Cetak(const QString &view, const QString &noPlanning);
};
