#pragma once

#include "modules/sdm/TrainingLetterWindow.h"

// The letter that asks for the documentation of a training plan, with each distinct line
// of its agenda (one empty line for a plan without an agenda). It shows no letter date.
class frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber : public TrainingLetterWindow {
    Q_OBJECT
public:
    void Cetak(const QString &view, const QString &noPlanning);
};
