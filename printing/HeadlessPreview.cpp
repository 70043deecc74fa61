/*
 * Creates an empty PDF named after the report in the preview folder, has the print job write into
 * it and returns its path.
 */
#include "printing/HeadlessPreview.h"

#include "data/ProgramPaths.h"
#include "printing/ReportDesigner.h"
#include "printing/ReportPrintJob.h"
#include "printing/UniquePdfFile.h"

QString HeadlessPreview::write(ReportDesigner &report)
{
    const QString path = UniquePdfFile::create(ProgramPaths::atDriveRoot("preview"), report.definitionName());
    ReportPrintJob(report).writePdf(path);
    return path;
}
