#pragma once

#include "tests/support/Patience.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The real program, started headless on a free port in a temporary folder:
//   root/VDir   static files (root is the working directory)
//   root/drive  the drive root: log.txt, the printer Setting.ini
//   root/app    the program folder: the connection and server Setting.ini
class ProgramUnderTest {
public:
    ProgramUnderTest();
    ~ProgramUnderTest();

    QString root() const { return dir_.path(); }
    QString vdir() const { return dir_.filePath(QStringLiteral("VDir")); }
    QString driveRoot() const { return dir_.filePath(QStringLiteral("drive")); }
    QString appDir() const { return appDir_; }
    // The program's XDG_RUNTIME_DIR.
    QString runtimeDir() const { return dir_.filePath(QStringLiteral("run")); }
    // Writes a file under root (folders made as needed).
    void writeFile(const QString &relativePath, const QByteArray &content) const;

    // Runs an installed copy of the program instead of the build's, from its own folder:
    // the program folder is then the one it was installed into.
    void useInstalledProgram(const QString &programFile);

    // The next start runs the program as on a workstation's desktop, not headless: it
    // shows its windows and previews (on the offscreen platform the tests run on).
    void showWindows() { headless_ = false; }
    // An environment variable of the program's process, for the next start.
    void setEnvironment(const QString &name, const QString &value);
    // Starts the program and waits until it accepts connections; false (with the
    // program's output in startupOutput) when it does not.
    bool start(const QStringList &extraArguments = {});
    // Runs the program to its end with these arguments (no port chosen); its exit code.
    int runToEnd(const QStringList &arguments, int timeoutMs = Patience::UntilHungMs);
    void stop();
    // Sends the running program the signal and waits for its end; its exit code, or -1
    // when the signal killed it or it did not end in time.
    int endWithSignal(int signalNumber, int timeoutMs = Patience::UntilHungMs);

    quint16 port() const { return port_; }
    qint64 processId() const { return process_.processId(); }
    QByteArray log() const;
    QStringList logLines() const;
    // Waits until log.txt has at least count lines.
    bool waitForLogLines(int count, int timeoutMs = Patience::UntilHungMs) const;
    // Waits until a line of log.txt holds text; the first such line, or "" when none
    // came within the time.
    QString waitForLogLineWith(const QString &text, int timeoutMs = Patience::UntilHungMs) const;
    QString output();

    static quint16 freePort();

private:
    bool startOnFreePort(const QStringList &extraArguments);
    QStringList standardArguments() const;
    // The program runs in the engine's strict mode: a name it wrote down as lacking fails the test.
    void expectNoLackingNames();

    QTemporaryDir dir_;
    QString programFile_ = QStringLiteral(TOLVANE_BINARY);
    QString appDir_ = dir_.filePath(QStringLiteral("app"));
    QProcess process_;
    quint16 port_ = 0;
    QByteArray output_;
    bool headless_ = true;
};
