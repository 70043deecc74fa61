#include "data/SharedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Through a handle of its own that follows no link, so that a folder swapped for a link
// meanwhile turns this onto nothing else.
void makeSticky(const QString &folder, bool onlyOwnGroupWritable)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat status {};
    if (::fstat(handle, &status) == 0 && !(status.st_mode & S_ISVTX)
        && (!onlyOwnGroupWritable || (status.st_uid == ::geteuid() && (status.st_mode & S_IWGRP))))
        ::fchmod(handle, (status.st_mode & 07777) | S_ISVTX);
    ::close(handle);
}

} // namespace

namespace SharedFolder {

bool make(const QString &path)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo(folder).isDir();
         folder = QFileInfo(folder).path()) {
        if (QFileInfo(folder).isRoot())
            return false;
        missing.prepend(folder);
    }
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && !QFileInfo(folder).isDir())
            return false;
        makeSticky(folder, false);
    }
    return true;
}

void makeOwnSticky(const QString &root)
{
    QStringList waiting{root};
    while (!waiting.isEmpty()) {
        const QString folder = waiting.takeLast();
        makeSticky(folder, true);
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
            waiting.append(entry.filePath());
    }
}

} // namespace SharedFolder
