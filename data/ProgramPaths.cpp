/*
 * Resolves the folders and files the program works with. Each overridable path lives in a
 * function-local static, constructed on first use whatever the order of static initialisation.
 * Paths are put together anew on every call, so a setter affects later lookups but not paths
 * already handed out.
 */
#include "data/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>

namespace {
QString &appDirSlot()
{
    static QString dir;
    return dir;
}
QString &driveRootSlot()
{
    static QString dir;
    return dir;
}
QString &builtInReportsSlot()
{
    static QString dir = QStringLiteral(":/reports");
    return dir;
}
} // namespace

namespace ProgramPaths {

QString appDir()
{
    if (appDirSlot().isEmpty())
        return QCoreApplication::applicationDirPath();
    return appDirSlot();
}

void setAppDir(const QString &dir)
{
    appDirSlot() = QDir(dir).absolutePath();
}

QString driveRoot()
{
    // Without an override the root is derived from appDir(), so setting another program folder can
    // also change it.
    if (driveRootSlot().isEmpty())
        return QStorageInfo(appDir()).rootPath();
    return driveRootSlot();
}

void setDriveRoot(const QString &dir)
{
    driveRootSlot() = QDir(dir).absolutePath();
}

QString builtInReports()
{
    return builtInReportsSlot();
}

void setBuiltInReports(const QString &dir)
{
    builtInReportsSlot() = dir;
}

QStringList reportFolders()
{
    return {atDriveRoot(QStringLiteral("reports")), inAppDir(QStringLiteral("reports")), builtInReports()};
}

QString atDriveRoot(const QString &fileName)
{
    return QDir(driveRoot()).filePath(fileName);
}

QString inAppDir(const QString &fileName)
{
    return QDir(appDir()).filePath(fileName);
}

} // namespace ProgramPaths
