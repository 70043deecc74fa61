/*
 * Runs the program as a child process in a folder tree of its own and lets a test watch it through
 * its log file, its merged output and its port. Starting picks a free port, launches the program,
 * and waits until the port answers, the log has grown and, on Linux, the listening socket is shown
 * to be the child's. Stopping, or running to a normal end, also checks the collected output for
 * names reported as lacking. The waits on the port and the log keep the test's event loop running.
 */
#include "tests/support/ProgramUnderTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Whether the process holds the socket that listens on the port, as the system's tables
// under /proc tell.
bool programListensOn(qint64 pid, quint16 port)
{
    // Works in two steps: gather the inodes of the sockets listening on the port, then look for
    // one of them among the process's open descriptors.
    QStringList listeners;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The first line of the table holds the column titles.
        file.readLine();
        while (!file.atEnd()) {
            // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            // State 0A means listening. The local address ends in its port in hexadecimal, so port
            // 20000 is found as 4E20.
            const bool listening = fields.size() > 9 && fields.at(3) == "0A";
            if (listening && fields.at(1).split(':').last().toUShort(nullptr, 16) == port)
                listeners.append(QStringLiteral("socket:[%1]").arg(QString::fromLatin1(fields.at(9))));
        }
    }
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    // A socket's descriptor is a link to "socket:[inode]", which is no path that exists; QDir
    // lists such dangling links only with the System filter.
    for (const QString &name : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray path = descriptors.filePath(name).toLocal8Bit();
        // readlink writes no terminating zero: the zeroed array and the byte held back keep the
        // target a valid string.
        if (::readlink(path.constData(), target, sizeof target - 1) > 0 &&
            listeners.contains(QString::fromLatin1(target)))
            return true;
    }
    return false;
}
#endif

} // namespace

ProgramUnderTest::ProgramUnderTest()
{
    for (const QString &folder : {vdir(), driveRoot(), appDir(), runtimeDir()})
        QDir().mkpath(folder);
    // The user's runtime folder holds the program's job folder, which each start empties:
    // programs of tests beside this one have their own.
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    process_.setWorkingDirectory(root());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TOLVANE_STRICT_NAMES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    process_.setProcessEnvironment(environment);
}

ProgramUnderTest::~ProgramUnderTest()
{
    stop();
}

void ProgramUnderTest::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void ProgramUnderTest::setEnvironment(const QString &name, const QString &value)
{
    // Adds to what the constructor set, and takes effect at the next start, not in a program
    // already running.
    QProcessEnvironment environment = process_.processEnvironment();
    environment.insert(name, value);
    process_.setProcessEnvironment(environment);
}

quint16 ProgramUnderTest::freePort()
{
    // Below the system's range of ports for outgoing connections: a port of that range can
    // become the local port of another test's connection before the program binds it.
    constexpr int lowest = 20000;
    // Stands when the range cannot be read. A file holding "32768 60999" gives the same value, and
    // candidates then run from 20000 to 32767.
    int outgoingLow = 32768;
    if (QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range")); range.open(QIODevice::ReadOnly))
        outgoingLow = QString::fromLatin1(range.readAll()).simplified().section(u' ', 0, 0).toInt();
    for (int attempt = 0; outgoingLow > lowest + 1000 && attempt < 200; ++attempt) {
        const auto candidate = static_cast<quint16>(QRandomGenerator::global()->bounded(lowest, outgoingLow));
        // The probe closes as the function returns, which frees the port for the program but also
        // for anyone else until it is bound.
        if (QTcpServer probe; probe.listen(QHostAddress::Any, candidate))
            return candidate;
    }
    // Reached when the room below the range is too small or every attempt failed; port 0 lets the
    // system choose.
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

void ProgramUnderTest::useInstalledProgram(const QString &programFile)
{
    programFile_ = programFile;
    appDir_ = QFileInfo(programFile).absolutePath();
}

QStringList ProgramUnderTest::standardArguments() const
{
    QStringList arguments{QStringLiteral("--drive-root"), driveRoot()};
    if (headless_)
        arguments.prepend(QStringLiteral("--headless"));
    // Only the program at its build path is told where its application folder is; one set by
    // useInstalledProgram() under another path runs without the option.
    if (programFile_ == QStringLiteral(TOLVANE_BINARY))
        arguments << QStringLiteral("--app-dir") << appDir();
    return arguments;
}

bool ProgramUnderTest::start(const QStringList &extraArguments)
{
    // Another test's program can take the port freePort() chose before this one binds it;
    // this one then ends saying so, and starts again on another port.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnFreePort(extraArguments))
            return true;
        // Only a program that has ended and named the port as the reason is worth another attempt;
        // any other failure would just repeat.
        if (process_.state() != QProcess::NotRunning || !output().contains(QStringLiteral("Cannot listen on port")))
            return false;
    }
    return false;
}

bool ProgramUnderTest::startOnFreePort(const QStringList &extraArguments)
{
    port_ = freePort();
    // The log can hold lines from an earlier start, so this start is recognised by the count
    // growing, not by the log being there.
    const int logLinesBefore = logLines().size();
    process_.start(programFile_,
                   standardArguments() + QStringList{QStringLiteral("--port"), QString::number(port_)}
                       + extraArguments);
    if (!process_.waitForStarted(Patience::UntilHungMs))
        return false;
    const bool answers = QTest::qWaitFor(
        [&] {
            // A program that has ended will never answer, so this ends the wait early; the check
            // of its state further down turns it into a failure.
            if (process_.state() != QProcess::Running)
                return true;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            return probe.waitForConnected(100);
        },
        Patience::UntilHungMs);
    // The port may answer for another program: this one has logged its start, or why it
    // could not listen, once it has tried, and ends right after when it could not.
    if (!answers || !waitForLogLines(logLinesBefore + 1))
        return false;
#ifdef Q_OS_LINUX
    // The wait ends on either outcome, so the state is asked once more to tell a listening program
    // from one that ended.
    return QTest::qWaitFor(
               [&] { return process_.state() != QProcess::Running || programListensOn(process_.processId(), port_); },
               Patience::UntilHungMs) &&
           process_.state() == QProcess::Running;
#else
    return !process_.waitForFinished(50);
#endif
}

// Runs without a port argument and returns the exit code, or -1 for a timeout or a crash. After a
// timeout the output is not checked for lacking names.
int ProgramUnderTest::runToEnd(const QStringList &arguments, int timeoutMs)
{
    process_.start(programFile_, standardArguments() + arguments);
    if (!process_.waitForFinished(timeoutMs)) {
        process_.kill();
        process_.waitForFinished();
        return -1;
    }
    expectNoLackingNames();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void ProgramUnderTest::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // Asks the program to end first, so that it can shut down in its own way, and kills it only
    // when it does not.
    process_.terminate();
    if (!process_.waitForFinished(Patience::UntilHungMs)) {
        process_.kill();
        process_.waitForFinished();
    }
    expectNoLackingNames();
}

void ProgramUnderTest::expectNoLackingNames()
{
    // The output is split first because the pattern's ^ matches at the start of a string, here of
    // each line.
    const QStringList lacking = output().split(u'\n').filter(QRegularExpression(QStringLiteral("^strict names: ")));
    EXPECT_TRUE(lacking.isEmpty()) << "names the definitions lack:\n" << lacking.join(u'\n').toStdString();
}

int ProgramUnderTest::endWithSignal(int signalNumber, int timeoutMs)
{
    // Without a running process there is no valid process id to send the signal to.
    if (process_.state() != QProcess::Running)
        return -1;
    ::kill(static_cast<pid_t>(process_.processId()), signalNumber);
    if (!process_.waitForFinished(timeoutMs)) {
        process_.kill();
        process_.waitForFinished();
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QByteArray ProgramUnderTest::log() const
{
    QFile file(QDir(driveRoot()).filePath(QStringLiteral("log.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ProgramUnderTest::logLines() const
{
    // Text ending in a line break splits into one empty piece too many: "a\r\nb\r\n" gives three,
    // of which two are lines. An empty or absent log likewise comes to no lines.
    QStringList lines = QString::fromLatin1(log()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool ProgramUnderTest::waitForLogLines(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return logLines().size() >= count; }, timeoutMs);
}

QString ProgramUnderTest::waitForLogLineWith(const QString &text, int timeoutMs) const
{
    QString found;
    const bool logged = QTest::qWaitFor(
        [&] {
            const QStringList lines = logLines().filter(text);
            // Keeps the first matching line from the same reading that ended the wait, so the log
            // need not be read again.
            found = lines.value(0);
            return !lines.isEmpty();
        },
        timeoutMs);
    return logged ? found : QString();
}

QString ProgramUnderTest::output()
{
    // Reading takes the bytes out of the process, so they are gathered here and every call returns
    // the output of all starts so far.
    output_ += process_.readAll();
    return QString::fromLocal8Bit(output_);
}
