#pragma once

#include "modules/answer_sheets/AnswerSheetWindow.h"

// The HIV assessment sheet: the answers of form 127 of one filled-in document.
class frmCetakEmrHiv : public AnswerSheetWindow {
    Q_OBJECT
public:
    frmCetakEmrHiv();

    static const AnswerSheetProfile &sheet();

    void Cetak(const QString &noCm, const QString &emr, const QString &view);
};
