#pragma once

#include <QString>

// The folder of the files written for outside systems: key Folder of section "Ekspor"
// of the program-folder Setting.ini, the drive root when the key is not set.
QString ExportFolder();

// A key of the program-folder Setting.ini that an export reads; "" when not set.
QString ExportSetting(const QString &section, const QString &key);
