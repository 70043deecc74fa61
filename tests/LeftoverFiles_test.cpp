#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/output/LeftoverFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

// Start-up reads the drive's printer settings once, however many keys they hold: it takes
// about as long as one read of the file, measured beside it.
TEST(LeftoverFiles, StartUpReadsThePrinterSettingsOnce)
{
    QTemporaryDir drive;
    ASSERT_TRUE(QDir(drive.path()).mkpath(QStringLiteral("program")));
    ProgramPaths::setDriveRoot(drive.path());
    ProgramPaths::setAppDir(drive.filePath(QStringLiteral("program")));
    QByteArray settings = "[Printer]\r\n";
    for (int key = 0; key < 20000; ++key)
        settings += "Key" + QByteArray::number(key) + "=EPSON LX-310~\r\n";
    QFile file(drive.filePath(QStringLiteral("Setting.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();

    qint64 oneRead = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), QStringLiteral("Key19999")),
                  QStringLiteral("EPSON LX-310"));
        oneRead = std::min(oneRead, timer.nsecsElapsed());
    }
    QElapsedTimer timer;
    timer.start();
    LeftoverFiles::removeAtStart();
    EXPECT_LT(timer.nsecsElapsed(), 20 * oneRead + 50'000'000);
}
