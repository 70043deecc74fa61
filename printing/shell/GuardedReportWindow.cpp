#include "printing/shell/GuardedReportWindow.h"

#include "printing/shell/PrinterSetupDialog.h"
#include "printing/shell/ReportPreview.h"
#include "text/Protected.h"

GuardedReportWindow::GuardedReportWindow(const QString &caption)
    : ReportWindow(QString(), caption)
{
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
