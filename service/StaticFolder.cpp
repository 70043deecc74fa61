/*
 * Holds two descriptors, one for the folder that contains VDir and one for VDir itself, and lets
 * requests be served from them. setPath() comes first, as it derives the name and the parent path
 * that check() looks up. check() calls the system only when a look is due or nothing is held yet;
 * it compares the device and inode under the name with those noted at the open, and opens the
 * folder anew when they differ.
 */
#include "service/StaticFolder.h"

#include "service/DescriptorCalls.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef Q_OS_WIN
using DescriptorCalls::folderFlags;
using DescriptorCalls::retried;
#endif

StaticFolder::~StaticFolder()
{
    close();
}

void StaticFolder::setPath(const QString &path)
{
    close();
    path_ = path;
    // "/srv/VDir" gives the name "VDir" and the parent "/srv"; "/VDir", with its slash at 0, gets
    // the parent "/".
    const qsizetype slash = path_.lastIndexOf(u'/');
    name_ = QFile::encodeName(slash < 0 ? path_ : path_.mid(slash + 1));
    parentPath_ = QFile::encodeName(slash <= 0 ? QStringLiteral("/") : path_.left(slash));
}

void StaticFolder::close()
{
#ifndef Q_OS_WIN
    for (int *descriptor : {&folder_, &parent_})
        if (*descriptor >= 0)
            ::close(*descriptor);
#endif
    folder_ = -1;
    parent_ = -1;
    lookDue_ = true;
}

StaticFolder::State StaticFolder::check()
{
#ifdef Q_OS_WIN
    const QFileInfo info(path_);
    return info.isSymLink() ? State::Link : info.isDir() ? State::Open : State::Missing;
#else
    // The folder that holds VDir (the drive root) is the workstation's, writable by no
    // desktop user: it is taken by its path. The root folder has no name to look at.
    if (name_.isEmpty()) {
        if (folder_ < 0)
            folder_ = retried([&] { return ::open("/", folderFlags); });
        return folder_ < 0 ? State::Missing : State::Open;
    }
    if (folder_ >= 0 && !lookDue_)
        return State::Open;
    if (parent_ < 0) {
        parent_ = retried([&] { return ::open(parentPath_.constData(), folderFlags); });
        if (parent_ < 0)
            return State::Missing;
    }
    struct stat status {};
    if (retried([&] { return ::fstatat(parent_, name_.constData(), &status, AT_SYMLINK_NOFOLLOW); }) != 0)
        return State::Missing;
    if (S_ISLNK(status.st_mode))
        return State::Link;
    if (!S_ISDIR(status.st_mode))
        return State::Missing;
    if (folder_ >= 0 && quint64(status.st_dev) == device_ && quint64(status.st_ino) == inode_) {
        lookDue_ = false;
        return State::Open;
    }
    const int opened = retried([&] { return ::openat(parent_, name_.constData(), folderFlags | O_NOFOLLOW); });
    if (opened < 0)
        // A link that took the folder's place since the look (O_DIRECTORY with O_NOFOLLOW).
        return errno == ENOTDIR || errno == ELOOP ? State::Link : State::Missing;
    // The identity is read from the opened descriptor, since the name may have changed hands after
    // the look.
    struct stat held {};
    if (::fstat(opened, &held) != 0) {
        ::close(opened);
        return State::Missing;
    }
    // The old folder is given up only now: a failed opening returns earlier with lookDue_ still
    // true, so the next check() looks again.
    if (folder_ >= 0)
        ::close(folder_);
    folder_ = opened;
    device_ = quint64(held.st_dev);
    inode_ = quint64(held.st_ino);
    lookDue_ = false;
    return State::Open;
#endif
}
