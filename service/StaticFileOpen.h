#pragma once

#include "service/StaticFileCache.h"

#include <QFile>
#include <QString>

#include <optional>

class StaticFolder;

// Opens a static file beneath its folder for reading, unbuffered, and only a regular file.
//
// No symbolic link is followed on the way, and every name is looked up from the folder
// already opened, never again by path: anyone who may rename in the folder could
// otherwise swap a folder on the path for a link to one outside it between a check and
// the open. What was opened is what is served: its stamp and bytes come from the opened
// file. A FIFO, device or socket is opened without waiting (opening a FIFO would hold the
// server until a writer came) and then refused as not a regular file.
enum class StaticFileOpening {
    Opened,
    Missing,    // nothing of that name, or not a regular file
    Forbidden,  // a link on the way, or the system refuses
};

// relativePath is "/"-separated, already cleaned, beneath folder, which check() said is open.
StaticFileOpening openStaticFile(QFile &file, const StaticFolder &folder, const QString &relativePath);

// The name of the file at relativePath as the system's calls take it, for stampBeneath.
QByteArray staticFileName(const QString &relativePath);

// The stamp of the regular file named (staticFileName) beneath folder, found so that no
// link is followed; none when there is no such file. Costs one call of the system for a
// file in the folder itself.
std::optional<StaticFileCache::Stamp> stampBeneath(const StaticFolder &folder, const QByteArray &name);
