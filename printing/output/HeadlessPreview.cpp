/*
 * Writes the whole report to a new PDF in the preview folder, then trims the older previews and
 * returns the path.
 */
#include "printing/output/HeadlessPreview.h"

#include "printing/engine/ReportDesigner.h"
#include "printing/output/PreviewFolder.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/output/UniquePdfFile.h"

QString HeadlessPreview::write(ReportDesigner &report)
{
    const QString path = UniquePdfFile::create(PreviewFolder::path(), report.definitionName());
    ReportPrintJob(report).writePdf(path);
    PreviewFolder::keepNewest();
    return path;
}
