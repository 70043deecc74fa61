#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/output/LeftoverFiles.h"
#include "tests/support/FileOpens.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Start-up reads the drive's printer settings once, however many keys they hold: the file
// is opened once, counted by the system's notices of its opens.
TEST(LeftoverFiles, StartUpReadsThePrinterSettingsOnce)
{
    QTemporaryDir drive;
    ASSERT_TRUE(QDir(drive.path()).mkpath(QStringLiteral("program")));
    ProgramPaths::setDriveRoot(drive.path());
    ProgramPaths::setAppDir(drive.filePath(QStringLiteral("program")));
    QByteArray settings = "[Printer]\r\n";
    for (int key = 0; key < 2000; ++key)
        settings += "Key" + QByteArray::number(key) + "=EPSON LX-310~\r\n";
    QFile file(drive.filePath(QStringLiteral("Setting.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();

    FileOpens opens(file.fileName());
    ASSERT_EQ(opens.failure(), QString());
    LeftoverFiles::removeAtStart();
    EXPECT_EQ(opens.count(), 1);
}
