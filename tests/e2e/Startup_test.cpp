// Starting and failing to start the real program.
#include "tests/support/ProgramUnderTest.h"

#include <QTcpServer>
#include <gtest/gtest.h>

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
