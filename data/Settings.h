#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The two Setting.ini copies of the workstation. Every caller passes "Setting.ini" as
// the file name. Nothing is cached: each read goes to the file and each write reaches
// it at once.

// The copy at the root of the program's drive: section "Printer" names the printer of
// each kind of document. A missing value reads "". The writers fail (Failure) when the
// file cannot be written.
QString ReadSetting(const QString &fileName, const QString &section, const QString &key);
QStringList SettingKeys(const QString &fileName, const QString &section);
// Every key of the section with what ReadSetting gives for it, from one read of the file.
QList<QPair<QString, QString>> SettingValues(const QString &fileName, const QString &section);
void WriteSetting(const QString &fileName, const QString &section, const QString &key, const QString &value);

// The copy in the program's folder: section "Koneksi" holds the database settings.
// A missing value fails with Failure::InvalidArgument.
QString ReadAppSetting(const QString &fileName, const QString &section, const QString &key);
void WriteAppSetting(const QString &fileName, const QString &section, const QString &key, const QString &value);
