#include "printing/shell/PrinterSetupDialog.h"

#include "printing/engine/ReportDesigner.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/SchedulerQuestion.h"
#include "text/FailureLine.h"
#include "text/Operator.h"

#include <QPrintDialog>
#include <QPrinter>

bool PrinterSetupDialog::run(ReportDesigner &report, QWidget *window)
{
    const std::unique_ptr<QPrinter> made = ReportPrinters::dialogPrinter(report.printerName(), true);
    if (!made) {
        FailureLine::warn(report.definitionName() + QStringLiteral(": printer setup: ")
                          + SchedulerQuestion::noAnswer()
                          + QStringLiteral(": the printer setup is not shown"));
        return false;
    }
    QPrinter &printer = *made;
    printer.setPageOrientation(report.pageSetup().landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPrintDialog dialog(&printer, window);
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    if (Operator::current().showModal(dialog) != QDialog::Accepted)
        return false;
    if (!printer.printerName().isEmpty())
        report.SelectPrinter(printer.printerName());
    report.setLandscape(printer.pageLayout().orientation() == QPageLayout::Landscape);
    return true;
}
