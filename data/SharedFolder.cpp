#include "data/SharedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Adds the bits to the folder's mode, through a handle of its own that follows no link,
// so that a folder swapped for a link meanwhile turns this onto nothing else.
void addToMode(const QString &folder, mode_t bits, bool onlyOwnGroupWritable)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat status {};
    if (::fstat(handle, &status) == 0 && (status.st_mode & bits) != bits
        && (!onlyOwnGroupWritable || (status.st_uid == ::geteuid() && (status.st_mode & S_IWGRP))))
        ::fchmod(handle, (status.st_mode & 07777) | bits);
    ::close(handle);
}

// Takes the group's and others' write off a file this account owns, through a handle that
// follows no link; a file with a second name is left alone.
void keepToItsOwner(const QString &file)
{
    const int handle = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat status {};
    if (::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid()
        && (status.st_mode & (S_IWGRP | S_IWOTH)))
        ::fchmod(handle, status.st_mode & 07777 & ~(S_IWGRP | S_IWOTH));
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
        // The group writes into it whatever the umask, which keeps the group's write off files.
        addToMode(folder, S_IRWXG | S_ISVTX, false);
    }
    return true;
}

void keepOwnToThisAccount(const QString &root)
{
    QStringList waiting{root};
    while (!waiting.isEmpty()) {
        const QString folder = waiting.takeLast();
        addToMode(folder, S_ISVTX, true);
        for (const QFileInfo &entry :
             QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
            if (entry.isDir())
                waiting.append(entry.filePath());
            else
                keepToItsOwner(entry.filePath());
        }
    }
}

} // namespace SharedFolder
