#include "service/StaticFileOpen.h"

#include "service/DescriptorCalls.h"
#include "service/StaticFolder.h"

#include <QList>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#endif

#ifdef Q_OS_LINUX
#include <sys/syscall.h>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif
#endif

namespace {

#ifndef Q_OS_WIN

// The bytes the file system names the file by; an ASCII name, as nearly every one
// is, has the same bytes in the system's encoding as in Latin-1, made without the
// encoder's work.
QByteArray nameBytes(const QString &name)
{
    const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? name.toLatin1() : QFile::encodeName(name);
}

// Closes the descriptor it holds, unless released.
class StaticFileDescriptor {
public:
    explicit StaticFileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    StaticFileDescriptor(const StaticFileDescriptor &) = delete;
    StaticFileDescriptor &operator=(const StaticFileDescriptor &) = delete;
    ~StaticFileDescriptor() { reset(); }
    void reset(int descriptor = -1)
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = descriptor;
    }
    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

using DescriptorCalls::folderFlags;
using DescriptorCalls::retried;

constexpr int fileFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
#ifdef O_PATH
// Enough to look at a file's status, and opened without a look at its permissions.
constexpr int lookFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int lookFlags = fileFlags;
#endif

// Each name looked up from the folder before it, no link followed: a link gives ELOOP
// (O_NOFOLLOW on the last name, O_DIRECTORY with O_NOFOLLOW on a folder's name).
// -1 with the system's error number in error when it cannot be opened.
int openByWalking(int folder, const QByteArray &relativePath, int lastFlags, int &error)
{
    const QList<QByteArray> names = relativePath.split('/');
    StaticFileDescriptor current;
    int at = folder;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray &name = names[i];
        if (name.isEmpty() || name == "." || name == "..") {
            error = EXDEV;
            return -1;
        }
        const bool last = i + 1 == names.size();
        const int flags = last ? lastFlags : folderFlags | O_NOFOLLOW;
        const int next = retried([&] { return ::openat(at, name.constData(), flags); });
        if (next < 0) {
            error = errno;
            return -1;
        }
        current.reset(next);
        at = next;
    }
    return current.release();
}

int openBeneath(int folder, const QByteArray &relativePath, int flags, int &error)
{
#if defined(Q_OS_LINUX) && defined(SYS_openat2) && defined(RESOLVE_BENEATH)
    open_how how{};
    how.flags = flags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    const int descriptor = retried([&] {
        return static_cast<int>(::syscall(SYS_openat2, folder, relativePath.constData(), &how, sizeof how));
    });
    error = errno;
    // Kernels before 5.6 (and filters that forbid the call) have it walked instead.
    if (descriptor >= 0 || (error != ENOSYS && error != EPERM))
        return descriptor;
#endif
    return openByWalking(folder, relativePath, flags, error);
}

#endif

} // namespace

StaticFileOpening openStaticFile(QFile &file, const StaticFolder &folder, const QString &relativePath)
{
    file.close();
#ifdef Q_OS_WIN
    // Windows links need a privilege to make; the path is opened as it is.
    const QFileInfo info(folder.path() + u'/' + relativePath);
    if (!info.isFile())
        return StaticFileOpening::Missing;
    const QString real = info.canonicalFilePath();
    const QString realFolder = QFileInfo(folder.path()).canonicalFilePath();
    if (realFolder.isEmpty() || !real.startsWith(realFolder + u'/'))
        return StaticFileOpening::Forbidden;
    file.setFileName(real);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? StaticFileOpening::Opened
                                                                  : StaticFileOpening::Forbidden;
#else
    if (folder.descriptor() < 0)
        return StaticFileOpening::Missing;
    int error = 0;
    StaticFileDescriptor opened(openBeneath(folder.descriptor(), nameBytes(relativePath), fileFlags, error));
    if (opened.get() < 0)
        // A socket cannot be opened (ENXIO): not a regular file either.
        return error == ENOENT || error == ENOTDIR || error == ENXIO ? StaticFileOpening::Missing
                                                                     : StaticFileOpening::Forbidden;
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return StaticFileOpening::Missing;
    // Reads of a regular file never wait on O_NONBLOCK; it goes so that sendfile and
    // reads behave as on any file.
    ::fcntl(opened.get(), F_SETFL, ::fcntl(opened.get(), F_GETFL) & ~O_NONBLOCK);
    if (!file.open(opened.get(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return StaticFileOpening::Forbidden;
    opened.release();
    return StaticFileOpening::Opened;
#endif
}

QByteArray staticFileName(const QString &relativePath)
{
#ifdef Q_OS_WIN
    return relativePath.toUtf8();
#else
    return nameBytes(relativePath);
#endif
}

std::optional<StaticFileCache::Stamp> stampBeneath(const StaticFolder &folder, const QByteArray &name)
{
#ifdef Q_OS_WIN
    QFile file;
    if (openStaticFile(file, folder, QString::fromUtf8(name)) != StaticFileOpening::Opened)
        return std::nullopt;
    return StaticFileCache::stampOf(file);
#else
    if (folder.descriptor() < 0)
        return std::nullopt;
    struct stat status {};
    // A name in VDir itself is looked at without following it: one call of the system.
    // A deeper one is opened beneath VDir as a file to be sent would be.
    if (!name.contains('/')) {
        if (::fstatat(folder.descriptor(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
    } else {
        int error = 0;
        const StaticFileDescriptor looked(openBeneath(folder.descriptor(), name, lookFlags, error));
        if (looked.get() < 0 || ::fstat(looked.get(), &status) != 0)
            return std::nullopt;
    }
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return StaticFileCache::stampOf(status);
#endif
}
