#include "data/SharedFile.h"

#include "data/ProgramPaths.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

QString absolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

namespace SharedFile {

bool isShared(const QString &path)
{
    const QString shared[] = {
        // Every user's program appends its requests to the one log of the workstation.
        ProgramPaths::atDriveRoot(QStringLiteral("log.txt")),
        // The printer keys, which every user's program reads and its printer windows save.
        ProgramPaths::atDriveRoot(QStringLiteral("Setting.ini")),
        // The database connection and the server's origin, saved from the settings window.
        ProgramPaths::inAppDir(QStringLiteral("Setting.ini")),
    };
    const QString file = absolute(path);
    for (const QString &one : shared)
        if (absolute(one) == file)
            return true;
    return false;
}

void shareIfMade(QFileDevice &file, bool made)
{
    if (made && file.isOpen() && isShared(file.fileName()))
        ::fchmod(file.handle(), S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP);
}

} // namespace SharedFile
