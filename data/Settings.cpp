/*
 * Gives the program's two settings files plain functions, each building a SettingFile for its one
 * call and keeping nothing afterwards. They differ in the path and in how a missing value is met:
 * the drive-root readers give "", while the program-folder reader throws.
 */
#include "data/Settings.h"

#include "data/ProgramPaths.h"
#include "data/SettingFile.h"
#include "text/Failure.h"

QString ReadSetting(const QString &fileName, const QString &section, const QString &key)
{
    return SettingFile(ProgramPaths::atDriveRoot(fileName)).read(section, key).value_or(QString());
}

QStringList SettingKeys(const QString &fileName, const QString &section)
{
    return SettingFile(ProgramPaths::atDriveRoot(fileName)).keys(section);
}

QList<QPair<QString, QString>> SettingValues(const QString &fileName, const QString &section)
{
    QList<QPair<QString, QString>> found;
    // A key whose value does not arrive stays in the list with "" rather than being left out.
    for (const auto &[key, value] : SettingFile(ProgramPaths::atDriveRoot(fileName)).values(section))
        found.append({key, value.value_or(QString())});
    return found;
}

void WriteSetting(const QString &fileName, const QString &section, const QString &key, const QString &value)
{
    SettingFile(ProgramPaths::atDriveRoot(fileName)).write(section, key, value);
}

QString ReadAppSetting(const QString &fileName, const QString &section, const QString &key)
{
    const SettingFile file(ProgramPaths::inAppDir(fileName));
    const std::optional<QString> value = file.read(section, key);
    // Only nullopt fails: a stored "~" alone is a value, and comes back as "".
    if (!value) {
        throw Failure(QStringLiteral("%1: no value for key %2 of section [%3]").arg(file.path(), key, section),
                      Failure::InvalidArgument);
    }
    return *value;
}

void WriteAppSetting(const QString &fileName, const QString &section, const QString &key, const QString &value)
{
    SettingFile(ProgramPaths::inAppDir(fileName)).write(section, key, value);
}
