#pragma once

#include "modules/sdm/TrainingLetterWindow.h"

// The assignment letter of a training plan: the staff assigned to it with their education,
// and the training's title, days and place.
class frmSuratTugas : public TrainingLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &view, const QString &noPlanning);
};
