/*
 * Gives print jobs a private folder and clears it. Both functions take the location from one
 * helper, so what is emptied is the folder that jobs are written to.
 */
#include "printing/output/JobFolder.h"

#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tolvane-jobs");
}

} // namespace

namespace JobFolder {

QString path()
{
    const QString folder = folderPath();
    // mkpath also succeeds on an existing folder, so its mode is set on every call.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Failure(QStringLiteral("the folder \"%1\" cannot be made").arg(folder));
    return folder;
}

void empty()
{
    QDir folder(folderPath());
    if (!folder.exists())
        return;
    // Owner access comes first, since listing and removing the files depend on it.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

} // namespace JobFolder
