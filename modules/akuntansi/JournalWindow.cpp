/*
 * Gives journal windows a common way to print: printJournal hands definition, query and fill to
 * printTrapped with the fixed printer name, and setRecapTexts writes heading texts on the report a
 * fill receives.
 */
#include "modules/akuntansi/JournalWindow.h"

#include "printing/engine/DateFormat.h"
#include "printing/engine/RegionalFormat.h"
#include "text/DateText.h"

JournalWindow::JournalWindow() : TrappedReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void JournalWindow::printJournal(const QString &definition, const std::function<QueryBuilder()> &query,
                                 const std::function<void(ReportDesigner &report)> &fill, const QString &view)
{
    // The query is passed on as a function, not called here, so a failure in composing it does not
    // arise in this method.
    printTrapped(definition, query, fill, view, QStringLiteral("LaporanJurnal"));
}

void JournalWindow::setRecapTexts(ReportDesigner &report, const QString &tglAwal, const QString &namaPrinted,
                                  const QString &titlePrefix)
{
    const QDateTime start(DateOfText(tglAwal), QTime(0, 0));
    setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                      {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd/MM/yyyy"))},
                      {QStringLiteral("txtBulan"), DateFormat::apply(start, QStringLiteral("MM-yyyy"))},
                      {QStringLiteral("txtJudul"), titlePrefix + RegionalFormat::dayMonthYear(start.date())}});
}
