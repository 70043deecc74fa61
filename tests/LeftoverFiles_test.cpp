#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/output/LeftoverFiles.h"
#include "tests/support/FileOpens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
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
    // A runtime folder of its own: the start empties the job folder, which the tests printing
    // beside this one keep their jobs' documents in.
    const QString runtime = drive.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray sharedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const auto restore = qScopeGuard([&] {
        if (sharedRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", sharedRuntime);
    });
    QByteArray settings = "[Printer]\r\n";
    for (int key = 0; key < 2000; ++key)
        settings += "Key" + QByteArray::number(key) + "=EPSON LX-310~\r\n";
    QFile file(drive.filePath(QStringLiteral("Setting.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();

    const QString leftJob = runtime + QStringLiteral("/tolvane-jobs/job-AbCdEf.pdf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(leftJob).absolutePath()));
    QFile job(leftJob);
    ASSERT_TRUE(job.open(QIODevice::WriteOnly));
    job.close();

    FileOpens opens(file.fileName());
    ASSERT_EQ(opens.failure(), QString());
    LeftoverFiles::removeAtStart();
    EXPECT_EQ(opens.count(), 1);
    EXPECT_FALSE(QFile::exists(leftJob)) << "the start emptied another job folder than its own";
}
