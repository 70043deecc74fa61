#include "modules/answer_sheets/AnswerSheetWindow.h"

#include "data/Koneksi.h"
#include "modules/answer_sheets/AnswerQuery.h"
#include "modules/answer_sheets/AnswerSheetEngine.h"
#include "modules/answer_sheets/PatientHeaderQuery.h"

AnswerSheetWindow::AnswerSheetWindow(const AnswerSheetProfile &profile)
    : ReportWindow(profile.loadKey), profile_(profile)
{
}

void AnswerSheetWindow::printSheet(const QString &noCm, const QString &emr, const QString &view, const QString &formId)
{
    ReportDesigner &report = newReport(profile_.definition);

    const PatientHeaderQuery header = PatientHeaderQuery::of(noCm);
    Koneksi::strSqlKoneksi = header.text;
    const AnswerQuery answers = AnswerQuery::of(profile_, noCm, emr, formId);
    Koneksi::strSqlKoneksi2 = answers.text;
    Koneksi::OpenRecordset1(answers.text, answers.values);

    bindCommand(report, header.text, header.values);
    bindFields(report, profile_.headerFields, QStringLiteral("Ado"));

    QList<AnswerRow> rows;
    for (Koneksi::rsKoneksi1.moveFirst(); !Koneksi::rsKoneksi1.eof(); Koneksi::rsKoneksi1.moveNext())
        rows << AnswerRow::current(Koneksi::rsKoneksi1);
    AnswerSheetEngine::writeAnswers(report, profile_, rows);

    printOrPreview(view, profile_.printKey);
}
