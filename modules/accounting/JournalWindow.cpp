/*
 * Turns a journal query into a printed or previewed report. printJournal composes the query, binds
 * its text and values to a new report, lets the caller's fill complete it and then outputs it;
 * setRecapTexts writes heading texts that a fill can use.
 */
#include "modules/accounting/JournalWindow.h"

#include "printing/engine/DateFormat.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/shell/FailureBox.h"
#include "text/DateText.h"

JournalWindow::JournalWindow() : ReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void JournalWindow::printJournal(const QString &definition, const std::function<QueryBuilder()> &query,
                                 const std::function<void(ReportDesigner &report)> &fill, const QString &view)
{
    leaveSlot();
    try {
        // The query is composed inside the try, so a throw while building it ends in the failure
        // box as well.
        const QueryBuilder composed = query();
        ReportDesigner &report = newReport(definition);
        bindCommand(report, composed.text(), composed.values());
        fill(report);
        printOrPreview(view, QStringLiteral("LaporanJurnal"));
    } catch (const std::exception &failure) {
        // A window not yet on screen is unloaded before the box shows; a visible one stays open.
        if (!isVisible())
            unload();
        FailureBox::show(failure);
    }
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
