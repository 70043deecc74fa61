/*
 * The script's text goes to the interpreter through -c, so the arguments start at sys.argv[1], and
 * the call blocks without running the event loop.
 */
#include "tests/support/Python.h"
#include "tests/support/Patience.h"

#include <QProcess>
#include <gtest/gtest.h>

QString runPython(const char *script, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TOLVANE_PYTHON3), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
    process.waitForFinished(Patience::UntilHungMs);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
