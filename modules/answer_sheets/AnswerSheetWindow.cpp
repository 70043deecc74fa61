/*
 * Fills one report from two queries and sends it out: the patient header becomes the report's
 * command with its bound fields, while the answers are read into a list and written by the engine.
 * The form id is tested before the report is made. The engine runs before printOrPreview, so a
 * Failure it throws leaves the sheet unprinted.
 */
#include "modules/answer_sheets/AnswerSheetWindow.h"

#include "data/Koneksi.h"
#include "modules/answer_sheets/AnswerQuery.h"
#include "modules/answer_sheets/AnswerSheetEngine.h"
#include "modules/answer_sheets/PatientHeaderQuery.h"
#include "text/Failure.h"

#include <QRegularExpression>

// The profile is held by reference, not copied, so it must outlive the window.
AnswerSheetWindow::AnswerSheetWindow(const AnswerSheetProfile &profile)
    : ReportWindow(profile.loadKey), profile_(profile)
{
}

void AnswerSheetWindow::printSheet(const QString &noCm, const QString &emr, const QString &view, const QString &formId)
{
    // A form id is a whole number: anything else (a view given in its place) prints nothing.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    // Only a profile without forms of its own depends on the request's form id: "12" passes, while
    // "", "-3" and "12a" throw.
    if (profile_.forms.isEmpty() && !wholeNumber.match(formId).hasMatch())
        throw Failure(QStringLiteral("%1: the form id \"%2\" is no whole number").arg(profile_.window, formId),
                      Failure::InvalidArgument);
    ReportDesigner &report = newReport(profile_.definition);

    const PatientHeaderQuery header = PatientHeaderQuery::of(noCm);
    const AnswerQuery answers = AnswerQuery::of(profile_, noCm, emr, formId);
    Recordset answerRows = Koneksi::rowsOf(answers.text, answers.values);

    bindCommand(report, header.text, header.values);
    bindFields(report, profile_.headerFields, QStringLiteral("Ado"));

    QList<AnswerRow> rows;
    for (answerRows.moveFirst(); !answerRows.eof(); answerRows.moveNext())
        rows << AnswerRow::current(answerRows);
    AnswerSheetEngine::writeAnswers(report, profile_, rows);

    printOrPreview(view, profile_.printKey);
}
