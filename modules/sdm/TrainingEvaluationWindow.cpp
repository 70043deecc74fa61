/*
 * Prints an evaluation form from a Form description, so that a derived window supplies names and
 * fallback texts and no logic of its own. The description is turned into SQL, the plan number is
 * bound to it, the heading texts come from the first row and the scores are bound as fields for
 * every row.
 */
#include "modules/sdm/TrainingEvaluationWindow.h"

#include "printing/engine/ReportRows.h"
#include "text/DateWords.h"

namespace {

const QString TrainingEvaluationWindowPrinterKey = QStringLiteral("PasienDaftar");

} // namespace

TrainingEvaluationWindow::TrainingEvaluationWindow(const QString &caption)
    : ReportWindow(TrainingEvaluationWindowPrinterKey, caption)
{
}

// Table and column names cannot be bound values, so they are written into the SQL, while the plan
// number stays a placeholder. The inner joins drop a plan without a speaker and an evaluation
// without score rows.
QString TrainingEvaluationWindow::query(const Form &form)
{
    // Score "empati" becomes "d.empati::int AS empati", so the column keeps the name that
    // bindFields is given.
    QStringList scores;
    for (const QString &score : form.scores)
        scores << QStringLiteral("d.%1::int AS %1").arg(score);
    // Evaluations, then their score rows, in a stable order.
    return QStringLiteral("SELECT sp.norec, to_char(ev.tglevaluasi, 'DD-MM-YYYY') AS tglevaluasi, ev.materi,"
                          " ev.narasumberfk, ns.namalengkap, ev.saran, ev.totalnilai::text AS totalnilai, %1"
                          " FROM strukplanning_t sp"
                          " INNER JOIN narasumber_m ns ON ns.id = sp.narasumberfk"
                          " INNER JOIN %2 ev ON ev.noplanningfk = sp.norec"
                          " INNER JOIN %3 d ON d.%4 = ev.norec"
                          " WHERE sp.statusenabled::int = 1 AND sp.noplanning = ?"
                          " ORDER BY ev.norec, d.norec")
        .arg(scores.join(QStringLiteral(", ")), form.evaluationTable, form.scoreTable, form.scoreKey);
}

void TrainingEvaluationWindow::printEvaluation(const Form &form, const QString &view, const QString &noPlanning)
{
    ReportDesigner &report = newReport(form.definition);
    bindCommand(report, query(form), {noPlanning});
    const ReportRows &rows = report.Database().rows();

    QList<QPair<QString, QString>> texts;
    for (const Text &text : form.texts) {
        // A fallback text is used as it stands and does not pass through WeekdayAndDate.
        const QVariant value = rows.value(0, rows.columnIndex(text.column));
        if (value.isNull())
            texts.emplaceBack(text.object, text.whenNone);
        else
            texts.emplaceBack(text.object, text.dateLine ? WeekdayAndDate(value.toString()) : value.toString());
    }
    setTexts(report, texts);
    bindFields(report, form.scores);
    printOrPreview(view, TrainingEvaluationWindowPrinterKey);
}
