#include "printing/output/HeadlessPreview.h"

#include "data/ProgramPaths.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/output/UniquePdfFile.h"

QString HeadlessPreview::write(ReportDesigner &report)
{
    const QString path = UniquePdfFile::create(ProgramPaths::atDriveRoot("preview"), report.definitionName());
    ReportPrintJob(report).writePdf(path);
    return path;
}
