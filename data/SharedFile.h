#pragma once

#include <QString>

class QFileDevice;

// The files every desktop user's program writes on purpose, each of them made writable for
// the group when this program makes it. Everything else the program makes is its maker's
// alone to write (the umask of main()).
namespace SharedFile {

// Whether the file at path is one of them.
bool isShared(const QString &path);

// Gives the group the write of the open file when this program has just made it and it is
// one of them.
void shareIfMade(QFileDevice &file, bool made);

} // namespace SharedFile
