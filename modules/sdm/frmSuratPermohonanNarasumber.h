#pragma once

#include "modules/sdm/TrainingLetterWindow.h"

// The letter that asks a training plan's speaker to serve it, signed by the head of the
// organising unit once for each position the head holds.
class frmSuratPermohonanNarasumber : public TrainingLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &view, const QString &noPlanning);

    // The unit's head with each position held and the plan's speaker, joined to the plan.
    static QString headAndSpeakerJoins();
    // The same with the head once, whatever the positions held.
    static QString unitHeadAndSpeakerJoins();
};
