/*
 * Finds the PDF files directly in the preview folder, sorted by modification time, and deletes
 * them by age and by number.
 */
#include "printing/output/PreviewFolder.h"

#include "data/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Newest first.
QFileInfoList previews()
{
    return QDir(PreviewFolder::path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

} // namespace

namespace PreviewFolder {

QString path()
{
    return ProgramPaths::atDriveRoot(QStringLiteral("preview"));
}

void tidy(const QDateTime &now)
{
    const QDateTime dayBefore = now.addDays(-1);
    for (const QFileInfo &preview : previews())
        if (preview.lastModified() < dayBefore)
            QFile::remove(preview.filePath());
    // keepNewest() lists the folder again, so files just deleted for their age don't count towards
    // MaxKept.
    keepNewest();
}

void keepNewest()
{
    const QFileInfoList newestFirst = previews();
    // With 201 previews only index 200, the oldest, goes; with 200 or fewer the loop doesn't run.
    for (qsizetype i = MaxKept; i < newestFirst.size(); ++i)
        QFile::remove(newestFirst[i].filePath());
}

} // namespace PreviewFolder
