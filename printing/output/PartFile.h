#pragma once

#include <QString>

// Where a file the program writes lies until it is complete: a hidden name beside its
// final one (".NAME.part"), renamed to the final name once the whole file is written, so
// that a person or a folder watcher never takes half a PDF under its final name, and a
// run killed while writing leaves only a hidden part behind.
namespace PartFile {

QString of(const QString &finalPath);
// Gives the complete part its final name, in one step; false (errno says why) when it
// cannot.
bool complete(const QString &finalPath);
// Whether a name in a folder is that of a part file.
bool isPartName(const QString &fileName);
// Removes the part files in folder (not its subfolders): what a run killed while
// writing left there.
void removeLeftovers(const QString &folder);

} // namespace PartFile
