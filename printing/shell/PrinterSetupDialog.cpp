#include "printing/shell/PrinterSetupDialog.h"

#include "printing/engine/ReportDesigner.h"
#include "printing/output/ReportPrinters.h"
#include "text/Operator.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool PrinterSetupDialog::run(ReportDesigner &report, QWidget *window)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString chosen = report.printerName();
    if (!chosen.isEmpty() && !ReportPrinters::isFolder(chosen) && ReportPrinters::isInstalled(chosen))
        printer.setPrinterName(chosen);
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
