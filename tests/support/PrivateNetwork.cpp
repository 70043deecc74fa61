/*
 * Moves the calling thread into an empty network namespace and then sets it up by running the `ip`
 * program, which inherits that namespace as a child process. The first command that fails ends the
 * setup, and its error output becomes the returned reason.
 */
#include "tests/support/PrivateNetwork.h"
#include "tests/support/Patience.h"

#include <QProcess>

#include <cerrno>
#include <cstring>
#include <sched.h>

namespace {

QString runIp(const QStringList &arguments)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    if (!ip.waitForFinished(Patience::UntilHungMs) || ip.exitStatus() != QProcess::NormalExit || ip.exitCode() != 0)
        return QStringLiteral("ip %1: %2").arg(arguments.join(u' '), QString::fromLocal8Bit(ip.readAllStandardError()));
    return {};
}

} // namespace

QString enterPrivateNetwork(const QStringList &otherMachines)
{
    if (::unshare(CLONE_NEWNET) != 0)
        return QStringLiteral("no network namespace of its own: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (QString failed = runIp({QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up")});
        !failed.isEmpty())
        return failed;
    // The /32 adds the one address without a subnet around it.
    for (const QString &address : otherMachines)
        if (QString failed = runIp({QStringLiteral("addr"), QStringLiteral("add"), address + QStringLiteral("/32"),
                                    QStringLiteral("dev"), QStringLiteral("lo")});
            !failed.isEmpty())
            return failed;
    return {};
}
