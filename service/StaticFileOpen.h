#pragma once

#include <QFile>
#include <QString>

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

// relativePath is "/"-separated, already cleaned, beneath folder.
StaticFileOpening openStaticFile(QFile &file, const QString &folder, const QString &relativePath);
