/*
 * Reads export settings from Setting.ini; a missing key becomes empty text, which ExportFolder in
 * turn replaces with the drive root.
 */
#include "data/ExportFolder.h"

#include "data/ProgramPaths.h"
#include "data/SettingFile.h"

QString ExportSetting(const QString &section, const QString &key)
{
    return SettingFile(ProgramPaths::inAppDir(QStringLiteral("Setting.ini"))).read(section, key).value_or(QString());
}

QString ExportFolder()
{
    const QString folder = ExportSetting(QStringLiteral("Ekspor"), QStringLiteral("Folder"));
    return folder.isEmpty() ? ProgramPaths::driveRoot() : folder;
}
