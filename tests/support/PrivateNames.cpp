/*
 * Gives the calling thread its own mount table and lays freshly written files over two system
 * files in it. The order is fixed: first the new namespace, then cutting its mounts off from the
 * system's, and only then the bind mounts. Each step answers with a text, empty on success, and
 * the first failure ends the sequence with the earlier steps left in place.
 */
#include "tests/support/PrivateNames.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

QString bindOver(const QString &target, const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QStringLiteral("cannot write %1").arg(path);
    // QFile buffers what it writes, so closing it here puts the whole text on disk before the
    // mount shows it.
    file.close();
    if (::mount(path.toLocal8Bit().constData(), target.toLocal8Bit().constData(), nullptr, MS_BIND, nullptr) != 0)
        return systemError("bind mount");
    return {};
}

} // namespace

QString enterPrivateNames(const QByteArray &hosts, const QByteArray &resolvConf)
{
    // The files stay for as long as the process, which keeps the view.
    static QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("no temporary folder");
    if (::unshare(CLONE_NEWNS) != 0)
        return systemError("no mount namespace of its own");
    // A new namespace can inherit shared mounts; without this, the binds below could spread to the
    // rest of the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return systemError("private mounts");
    if (QString failed = bindOver(QStringLiteral("/etc/hosts"), folder.filePath(QStringLiteral("hosts")), hosts);
        !failed.isEmpty())
        return failed;
    return bindOver(QStringLiteral("/etc/resolv.conf"), folder.filePath(QStringLiteral("resolv.conf")), resolvConf);
}
