#include "printing/shell/GuardedReportWindow.h"

#include "printing/shell/PrinterSetupDialog.h"
#include "printing/shell/ReportPreview.h"
#include "text/Protected.h"

GuardedReportWindow::GuardedReportWindow(const QString &caption)
    : ReportWindow(QString(), caption)
{
}

void GuardedReportWindow::printPrepared(const QString &definition, const QString &view, const QString &printKey,
                                        const std::function<void(ReportDesigner &report)> &fill)
{
    leaveSlot();
    setPrepared();
    try {
        fill(newReport(definition));
        printOrPreview(view, printKey);
    } catch (...) {
        if (!isVisible())
            unload();
        throw;
    }
}

void GuardedReportWindow::bindQuery(ReportDesigner &report, const QString &sql, const QVariantList &values)
{
    bindCommand(report, sql, values);
}

QString GuardedReportWindow::loadPrinterName() const
{
    return {};
}

void GuardedReportWindow::cmdCetak_Click()
{
    if (!printerChosen() || !prepared_)
        return;
    ReportWindow::cmdCetak_Click();
}

void GuardedReportWindow::cmdOption_Click()
{
    protectedStep(QStringLiteral("report window: printer setup"), [this] {
        if (ReportDesigner *report = shownReport(); report && prepared_)
            PrinterSetupDialog::run(*report, this);
        ReportViewer1->Refresh();
    });
}
