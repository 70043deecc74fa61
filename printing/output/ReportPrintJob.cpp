#include "printing/output/ReportPrintJob.h"

#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/UniquePdfFile.h"
#include "text/Failure.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

void ReportPrintJob::PrintOut(ReportDesigner &report, bool, int copies, bool collate, int startPage, int endPage)
{
    ReportPrintJob job(report);
    job.setCopies(copies, collate);
    job.setPageRange(startPage, endPage);
    job.print(report.printerName());
}

ReportPrintJob::ReportPrintJob(ReportDesigner &report) : report_(report) {}

void ReportPrintJob::setCopies(int copies, bool collate)
{
    copies_ = qMax(1, copies);
    collate_ = collate;
}

void ReportPrintJob::setPageRange(int firstPage, int lastPage)
{
    firstPage_ = qMax(0, firstPage);
    lastPage_ = qMax(0, lastPage);
}

void ReportPrintJob::draw(QPagedPaintDevice &device)
{
    PaintedPageSink sink(device);
    sink.setPageRange(firstPage_, lastPage_);
    sink.setRepeats(collate_ ? 1 : copies_);
    for (int copy = 0; copy < (collate_ ? copies_ : 1); ++copy)
        ReportLayout(report_, sink).run();
    if (!sink.finish())
        throw Failure(QStringLiteral("%1: the printer refused the job").arg(report_.definitionName()));
}

void ReportPrintJob::writePdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(TextMeasure::Resolution);
    writer.setTitle(report_.definitionName());
    writer.setCreator(QStringLiteral("Tolvane"));
    draw(writer);
}

void ReportPrintJob::print(const QString &printerName)
{
    if (printerName.isEmpty())
        throw Failure(QStringLiteral("%1: no printer is set").arg(report_.definitionName()));
    if (!ReportPrinters::isInstalled(printerName))
        throw Failure(QStringLiteral("%1: the printer \"%2\" is not installed").arg(report_.definitionName(), printerName));

    if (ReportPrinters::isFolder(printerName)) {
        writtenFile_ = UniquePdfFile::create(ReportPrinters::folderOf(printerName), report_.definitionName());
        writePdf(writtenFile_);
        return;
    }
    CupsQueue::checkReady(printerName, report_.definitionName());
    QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setDocName(report_.definitionName());
    draw(printer);
    if (printer.printerState() == QPrinter::Error)
        throw Failure(QStringLiteral("%1: the printer \"%2\" failed").arg(report_.definitionName(), printerName));
    CupsQueue::checkSubmitted(printerName, report_.definitionName());
}
