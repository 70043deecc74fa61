/*
 * Turns one report into PDF pages and delivers them to a file or a print queue. The setters only
 * store the copies, page range and printer key, so they must be called before print() or
 * writePdf(). Each route ends in the private writePdf(), which has PdfPageSink create the document
 * and call back layOut() to draw into it.
 */
#include "printing/output/ReportPrintJob.h"

#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/output/CheckedFile.h"
#include "printing/output/CupsJob.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/PdfPageSink.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/UniquePdfFile.h"

void ReportPrintJob::PrintOut(ReportDesigner &report, int copies, bool collate, int startPage, int endPage,
                              const QString &printerKey)
{
    ReportPrintJob job(report);
    job.setCopies(copies, collate);
    job.setPageRange(startPage, endPage);
    job.setPrinterKey(printerKey);
    job.print(report.printerName());
}

ReportPrintJob::ReportPrintJob(ReportDesigner &report) : report_(report) {}

void ReportPrintJob::setCopies(int copies, bool collate)
{
    // Zero or a negative number of copies prints one.
    copies_ = qMax(1, copies);
    collate_ = collate;
}

void ReportPrintJob::setPageRange(int firstPage, int lastPage)
{
    // A negative page becomes 0, which leaves that end of the range open.
    firstPage_ = qMax(0, firstPage);
    lastPage_ = qMax(0, lastPage);
}

PrintTarget ReportPrintJob::targetOn(const QString &printerName) const
{
    return {report_.definitionName(), printerName, printerKey_};
}

void ReportPrintJob::layOut(SheetSink &sink)
{
    sink.setPageRange(firstPage_, lastPage_);
    // Three copies of two pages: collated, the report is laid out three times with one repeat (1 2
    // 1 2 1 2); uncollated, it is laid out once with three repeats (1 1 1 2 2 2).
    sink.setRepeats(collate_ ? 1 : copies_);
    for (int copy = 0; copy < (collate_ ? copies_ : 1); ++copy)
        ReportLayout(report_, sink).run();
}

void ReportPrintJob::writePdf(const QString &path)
{
    CheckedFile file(path);
    // The path takes the place of the printer name in the target; line() doesn't use that field,
    // so failures built from it name the document.
    writePdf(file, targetOn(path));
}

std::optional<QPageLayout> ReportPrintJob::writePdf(CheckedFile &file, const PrintTarget &target)
{
    return PdfPageSink::writeJob(file, target, report_.definitionName(), [this](PdfPageSink &sink) { layOut(sink); });
}

void ReportPrintJob::print(const QString &printerName)
{
    const PrintTarget target = targetOn(printerName);
    if (printerName.isEmpty())
        throw target.failure(QStringLiteral("no printer is set"));

    if (ReportPrinters::isFolder(printerName)) {
        CheckedFile file(UniquePdfFile::create(ReportPrinters::folderOf(printerName), report_.definitionName()));
        writePdf(file, target);
        return;
    }
    CupsQueue::submit(target, [&](const CupsQueue &queue) {
        // The PDF is drawn inside this callback, into the file that sendPdf() hands over, and the
        // first sheet's paper goes back to it as the result.
        CupsJob::sendPdf(queue, target, [&](CheckedFile &file) { return writePdf(file, target); });
    });
}
