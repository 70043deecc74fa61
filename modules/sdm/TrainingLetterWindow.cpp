/*
 * Runs the common sequence of the training letters and supplies the SQL pieces they share. A
 * letter passes its query and a callback; the callback receives the first row and the date, and
 * returns the texts and field columns to set.
 */
#include "modules/sdm/TrainingLetterWindow.h"

#include "printing/engine/ReportRows.h"
#include "text/Failure.h"

namespace {

const QString TrainingLetterWindowPrinterKey = QStringLiteral("PasienDaftar");

} // namespace

TrainingLetterWindow::TrainingLetterWindow()
    : ReportWindow(TrainingLetterWindowPrinterKey)
{
}

QString TrainingLetterWindow::FirstRow::text(const QString &column) const
{
    // A column name the query does not deliver raises a Failure instead of printing as a blank.
    const int index = rows_.columnIndex(column);
    if (index < 0)
        throw Failure(QStringLiteral("the letter's query has no column %1").arg(column));
    return rows_.value(0, index).toString();
}

void TrainingLetterWindow::printLetter(const QString &definition, const QString &sql, const QString &noPlanning,
                                       const QString &view, const Objects &objects)
{
    ReportDesigner &report = newReport(definition);
    const QDate today = QDate::currentDate();
    bindCommand(report, sql, {noPlanning});
    const ReportRows &rows = report.Database().rows();
    // Leaving here also guarantees that FirstRow, which reads row 0 unchecked, has a row to read.
    if (rows.rowCount() == 0)
        return;

    const LetterObjects letter = objects(FirstRow(rows), today);
    setTexts(report, letter.texts);
    const auto reportObjects = report.ReportObjects();
    // Field "fldTempat" with column "tempat" gets the source "{ado.tempat}".
    for (const auto &[name, column] : letter.fields)
        reportObjects.Item(name).SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(column));
    printOrPreview(view, TrainingLetterWindowPrinterKey);
}

// Has neither SELECT nor a trailing comma, so callers add both. The dates leave as DD-MM-YYYY
// text.
QString TrainingLetterWindow::planColumns(bool upperCaseTitle)
{
    return QStringLiteral("sp.tglpengajuan, %1 AS namaplanning, sp.deskripsiplanning AS penyelenggara, sp.tempat,"
                          " sp.keteranganlainnya, to_char(sp.tglsiklusawal, 'DD-MM-YYYY') AS tglsiklusawal,"
                          " to_char(sp.tglsiklusakhir, 'DD-MM-YYYY') AS tglsiklusakhir")
        .arg(upperCaseTitle ? QStringLiteral("upper(sp.namaplanning)") : QStringLiteral("sp.namaplanning"));
}

// Needs the plan aliased as sp, and holds the single placeholder that printLetter fills.
QString TrainingLetterWindow::planCondition()
{
    return QStringLiteral(" WHERE sp.statusenabled::int = 1 AND sp.noplanning = ?");
}
