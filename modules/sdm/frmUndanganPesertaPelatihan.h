#pragma once

#include "modules/sdm/TrainingLetterWindow.h"

// The invitation of a training plan's participants: when and where the training is, and
// every participant with each position they hold.
class frmUndanganPesertaPelatihan : public TrainingLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &view, const QString &noPlanning);

    // The participants' query; the assignment letter's has the title in upper case and
    // adds the education.
    static QString participantQuery(bool assignment);
};
