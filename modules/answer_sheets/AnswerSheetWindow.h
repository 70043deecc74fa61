#pragma once

#include "modules/answer_sheets/AnswerSheetProfile.h"
#include "printing/shell/ReportWindow.h"

// The report window of an answer sheet: a filled-in medical-record document of one
// patient, its patient block from the header query and its answers written by the
// engine, printed or previewed. A window is its profile; the derived class names it and
// holds the print member the endpoint calls.
class AnswerSheetWindow : public ReportWindow {
    Q_OBJECT
public:
    const AnswerSheetProfile &profile() const { return profile_; }

protected:
    explicit AnswerSheetWindow(const AnswerSheetProfile &profile);

    // noCm: the patient's record number; emr: the document (emrpasien_t.norec); view
    // "false" prints; formId: the form, where the profile takes it from the request.
    void printSheet(const QString &noCm, const QString &emr, const QString &view, const QString &formId = QString());

private:
    const AnswerSheetProfile &profile_;
};
