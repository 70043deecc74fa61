/*
 * Points XDG_RUNTIME_DIR at a folder of the user's own under the temporary path when the variable
 * is unset or empty.
 */
#include "data/RuntimeFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RuntimeFolder {

void provideIfMissing()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    QByteArray folder = temp + "/runtime-" + QByteArray::number(::getuid());
    // A folder left by an earlier start is no failure: the checks below decide whether it can be
    // used again.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    struct stat status {};
    // lstat: a link planted under the name would lead the jobs elsewhere.
    const bool ours = ::lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode)
                      && status.st_uid == ::getuid() && ::chmod(folder.constData(), 0700) == 0;
    if (!ours) {
        // mkdtemp writes the name it chose over the X's, so folder then holds the real path.
        folder = temp + "/runtime-" + QByteArray::number(::getuid()) + "-XXXXXX";
        if (!::mkdtemp(folder.data()))
            return;
    }
    qputenv("XDG_RUNTIME_DIR", folder);
#endif
}

} // namespace RuntimeFolder
