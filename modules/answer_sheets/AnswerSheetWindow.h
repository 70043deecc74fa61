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

// One window class per sheet, so that each has its own shared instance; the four shapes of
// its print member, by the order in which the endpoint hands it the request's values.
template <const AnswerSheetProfile &(*Sheet)()>
class AnswerSheetOf : public AnswerSheetWindow {
public:
    AnswerSheetOf() : AnswerSheetWindow(Sheet()) {}

    void Cetak(const QString &noCm, const QString &emr, const QString &view) { printSheet(noCm, emr, view); }
};

template <const AnswerSheetProfile &(*Sheet)()>
class AnswerSheetOfFormLast : public AnswerSheetWindow {
public:
    AnswerSheetOfFormLast() : AnswerSheetWindow(Sheet()) {}

    void Cetak(const QString &noCm, const QString &emr, const QString &view, const QString &idEmr)
    {
        printSheet(noCm, emr, view, idEmr);
    }
};

template <const AnswerSheetProfile &(*Sheet)()>
class AnswerSheetOfFormThird : public AnswerSheetWindow {
public:
    AnswerSheetOfFormThird() : AnswerSheetWindow(Sheet()) {}

    void Cetak(const QString &noCm, const QString &emr, const QString &emrfk, const QString &view)
    {
        printSheet(noCm, emr, view, emrfk);
    }
};

// The form id comes third and is not read: the sheet's form is fixed.
template <const AnswerSheetProfile &(*Sheet)()>
class AnswerSheetOfUnreadThird : public AnswerSheetWindow {
public:
    AnswerSheetOfUnreadThird() : AnswerSheetWindow(Sheet()) {}

    void Cetak(const QString &noCm, const QString &emr, const QString &, const QString &view)
    {
        printSheet(noCm, emr, view);
    }
};
