/*
 * Clears what earlier runs left behind. It must run before this run writes job documents or part
 * files, because those would be removed as well.
 */
#include "printing/output/LeftoverFiles.h"

#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/output/JobFolder.h"
#include "printing/output/PartFile.h"
#include "printing/output/PreviewFolder.h"
#include "printing/output/ReportPrinters.h"

namespace LeftoverFiles {

void removeAtStart()
{
    JobFolder::empty();
    QStringList folders{PreviewFolder::path(), ProgramPaths::atDriveRoot(QStringLiteral("workbooks"))};
    // A printer setting can name a folder instead of a printer; such folders are searched for part
    // files too.
    for (const auto &[key, printer] : SettingValues(QStringLiteral("Setting.ini"), QStringLiteral("Printer")))
        if (ReportPrinters::isFolder(printer))
            folders.append(ReportPrinters::folderOf(printer));
    for (const QString &folder : std::as_const(folders))
        PartFile::removeLeftovers(folder);
    PreviewFolder::tidy();
}

} // namespace LeftoverFiles
