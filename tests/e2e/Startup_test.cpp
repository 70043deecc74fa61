// Starting and failing to start the real program.
#include "tests/support/ProgramUnderTest.h"

#include "tests/support/RawHttpClient.h"

#include <QTcpServer>
#include <gtest/gtest.h>

#include <csignal>

TEST(Startup, LogsTheStartAtTheDriveRoot)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    ASSERT_TRUE(program.waitForLogLines(1));
    EXPECT_TRUE(program.logLines().first().endsWith(QStringLiteral(", -1, , 3, 0, , :1237DuvaServer service started")));
}

TEST(Startup, EndsWithAMessageWhenThePortIsTaken)
{
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::Any, 0));
    ProgramUnderTest program;
    EXPECT_EQ(program.runToEnd({QStringLiteral("--port"), QString::number(occupant.serverPort())}), 1);
    EXPECT_TRUE(program.output().contains(QStringLiteral("Cannot listen on port"))) << program.output().toStdString();
    EXPECT_EQ(program.logLines().size(), 1);
}

TEST(Startup, ExplainsItsCommandLine)
{
    ProgramUnderTest program;
    EXPECT_EQ(program.runToEnd({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(program.output().contains(QStringLiteral("--drive-root")));
    EXPECT_EQ(program.runToEnd({QStringLiteral("--port"), QStringLiteral("x")}), 2);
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
