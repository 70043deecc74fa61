#pragma once

#include <QFile>
#include <QString>

// Where a static file really is: its path with every symbolic link resolved, or empty
// when it does not exist. A link in the static folder may point anywhere on the disk.
QString realLocation(const QString &path);

// Opens a static file for reading, unbuffered. Only a regular file is opened, and without
// waiting: a FIFO, device or socket put in the folder would otherwise hold the server in
// its open() until a writer came. path is a real location; a link put in its place meanwhile
// is not followed. false when the file cannot be opened or is not a regular file.
bool openRegularFile(QFile &file, const QString &path);
