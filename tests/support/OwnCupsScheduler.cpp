/*
 * Runs a scheduler as a child process and points this process at it through two environment
 * variables and libcups' own server setting. The constructor remembers the shared values, starts
 * the script and reads five lines from it before switching over. The destructor switches back and
 * then ends the child by closing its input. Queue commands are children that inherit the
 * environment, so they reach whichever scheduler is set when they run.
 */
#include "tests/support/OwnCupsScheduler.h"
#include "tests/support/Patience.h"

#include <QFile>
#include <QStringList>

#include <cups/cups.h>

#include <csignal>
#include <sys/types.h>

namespace {

// Said once the scheduler runs, then the variables its queues are reached by.
constexpr char ownSchedulerReady[] = "scheduler ready";

void runCupsCommand(const QString &program, const QStringList &arguments)
{
    QProcess command;
    command.start(program, arguments);
    command.waitForFinished(Patience::UntilHungMs);
}

// Points this process and the commands it starts at a scheduler; libcups keeps the name it
// read first, so it is told as well.
void useScheduler(const QByteArray &server, const QByteArray &output)
{
    qputenv("CUPS_SERVER", server);
    qputenv("TOLVANE_CUPS_OUTPUT", output);
    // Null returns libcups to its default server, which is what an empty saved CUPS_SERVER calls
    // for.
    cupsSetServer(server.isEmpty() ? nullptr : server.constData());
}

} // namespace

OwnCupsScheduler::OwnCupsScheduler(const QString &directives)
    : sharedServer_(qgetenv("CUPS_SERVER")), sharedOutput_(qgetenv("TOLVANE_CUPS_OUTPUT"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOLVANE_CUPS_DIRECTIVES"), directives);
    scheduler_.setProcessEnvironment(environment);
    // The script stops its scheduler when the command ends: here when this process closes
    // the command's input, or ends itself.
    scheduler_.start(QStringLiteral(TOLVANE_SOURCE_DIR "/scripts/with-cups"),
                     {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("echo '%1'; echo \"$CUPS_SERVER\"; echo \"$TOLVANE_CUPS_OUTPUT\";"
                                     " echo \"$TOLVANE_CUPS_ACCESS_LOG\"; echo \"$TOLVANE_CUPS_SCHEDULER_PID\"; exec cat >/dev/null")
                          .arg(QLatin1String(ownSchedulerReady))});
    // The five lines are the ready marker, the server, the output folder, the access log and the
    // process id, at indexes 0 to 4. If the script ends early the wait fails, the loop stops short
    // and the count below turns that into failure_.
    QStringList said;
    while (said.size() < 5 && scheduler_.waitForReadyRead(Patience::UntilHungMs)) {
        while (scheduler_.canReadLine())
            said << QString::fromUtf8(scheduler_.readLine()).trimmed();
    }
    if (said.size() < 5 || said.first() != QLatin1String(ownSchedulerReady)) {
        failure_ = QStringLiteral("the test's own scheduler did not start: ")
                   + QString::fromUtf8(scheduler_.readAllStandardError());
        // Leaving here keeps the environment as it was and schedulerPid_ at 0, so pause() and
        // resume() do nothing and the destructor has nothing to restore.
        return;
    }
    accessLog_ = said.at(3);
    schedulerPid_ = said.at(4).toLongLong();
    useScheduler(said.at(1).toUtf8(), said.at(2).toUtf8());
}

OwnCupsScheduler::~OwnCupsScheduler()
{
    // A scheduler still stopped by pause() could not act on a request to end, so it is continued
    // before the script's input is closed. Continuing one that runs changes nothing.
    resume();
    if (failure_.isEmpty())
        useScheduler(sharedServer_, sharedOutput_);
    scheduler_.closeWriteChannel();
    if (!scheduler_.waitForFinished(Patience::UntilHungMs))
        scheduler_.kill();
}

void OwnCupsScheduler::addQueue(const QString &name) const
{
    // After -p, -E enables the queue and lets it accept jobs. The device names a folder called
    // after the queue, below the output folder set at this moment.
    runCupsCommand(QStringLiteral("/usr/sbin/lpadmin"),
                   {"-p", name, "-E", "-v", "savejob:" + qEnvironmentVariable("TOLVANE_CUPS_OUTPUT") + '/' + name, "-m", "raw"});
}

void OwnCupsScheduler::removeQueue(const QString &name) const
{
    runCupsCommand(QStringLiteral("/usr/sbin/lpadmin"), {"-x", name});
}

QStringList OwnCupsScheduler::requestsLogged() const
{
    QFile log(accessLog_);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool OwnCupsScheduler::pause() const
{
    // The check for a positive id matters: kill with 0 would stop the caller's whole process
    // group, the test included.
    return schedulerPid_ > 0 && kill(pid_t(schedulerPid_), SIGSTOP) == 0;
}

bool OwnCupsScheduler::resume() const
{
    return schedulerPid_ > 0 && kill(pid_t(schedulerPid_), SIGCONT) == 0;
}
