// Starting and failing to start the real program.
#include "tests/support/ProgramUnderTest.h"

#include "tests/support/RawHttpClient.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

TEST(Startup, LogsTheStartAtTheDriveRoot)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    ASSERT_TRUE(program.waitForLogLines(1));
    EXPECT_TRUE(program.logLines().first().endsWith(QStringLiteral(", -1, , 3, 0, , :1237DuvaServer service started")));
}

// A start that fails says why on standard error (the journal of the user unit) and, once
// the log is open, in one FAILED line of it; it never logs that the service started.
TEST(Startup, EndsSayingWhyWhenThePortIsTakenOrTheLogCannotBeOpened)
{
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::Any, 0));
    const QString port = QString::number(occupant.serverPort());
    {
        ProgramUnderTest program;
        EXPECT_EQ(program.runToEnd({QStringLiteral("--port"), port}), 1);
        EXPECT_TRUE(program.output().contains(QStringLiteral("Cannot listen on port ") + port)) << program.output().toStdString();
        const QStringList lines = program.logLines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(QStringLiteral(", -1, , 5, 0, FAILED, :1237 Cannot listen on port ") + port))
            << lines[0].toStdString();
    }
    {
        // A folder where the log should be: no file can be opened there, not even by root.
        ProgramUnderTest program;
        program.writeFile(QStringLiteral("drive/log.txt/in-the-way"), {});
        EXPECT_EQ(program.runToEnd({}), 1);
        EXPECT_TRUE(program.output().contains(QStringLiteral("Cannot open the request log"))) << program.output().toStdString();
        EXPECT_FALSE(program.output().contains(QStringLiteral("service started")));
    }
}

TEST(Startup, ExplainsItsCommandLine)
{
    ProgramUnderTest program;
    EXPECT_EQ(program.runToEnd({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(program.output().contains(QStringLiteral("--drive-root")));
    EXPECT_EQ(program.runToEnd({QStringLiteral("--port"), QStringLiteral("x")}), 2);
}

// Started without a login session (su, a container, a service manager), the program makes its
// own runtime folder, private to its user, and Qt has nothing to warn about; an existing folder
// of that name that is not the user's own is not used.
TEST(Startup, MakesItsRuntimeFolderQuietlyWithoutALoginSession)
{
    for (const bool nameTakenByALink : {false, true}) {
        SCOPED_TRACE(nameTakenByALink ? "the folder's name is a link" : "no such folder yet");
        ProgramUnderTest program;
        const QString temp = program.root() + QStringLiteral("/tmp");
        const QString folder = temp + QStringLiteral("/runtime-") + QString::number(::getuid());
        QDir().mkpath(temp);
        if (nameTakenByALink)
            ASSERT_TRUE(QFile::link(program.root(), folder));
        program.setEnvironment(QStringLiteral("TMPDIR"), temp);
        program.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), {});
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        program.stop();
        EXPECT_FALSE(program.output().contains(QStringLiteral("XDG_RUNTIME_DIR"))) << program.output().toStdString();
        const QStringList made = QDir(temp).entryList({QStringLiteral("runtime-*")}, QDir::Dirs | QDir::NoSymLinks);
        ASSERT_EQ(made.size(), 1) << made.join(u' ').toStdString();
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(temp + u'/' + made.first()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
}

// A stop from the system ends the program as closing its window does: connections closed,
// the stop line written, the log closed, and a normal exit.
TEST(Startup, StopsOnTermAndInterruptSignals)
{
    for (int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        ProgramUnderTest program;
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        RawHttpClient client;
        ASSERT_TRUE(client.connectTo(program.port()));
        ASSERT_TRUE(client.get("/printvb/query?cetak").isValid());
        EXPECT_EQ(program.endWithSignal(signalNumber), 0) << program.output().toStdString();
        EXPECT_TRUE(client.waitForClose());
        const QStringList lines = program.logLines();
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral(", -1, , 3, 1, , :1237/printvb/queryDuvaServer service stopped")))
            << lines.last().toStdString();
    }
}
