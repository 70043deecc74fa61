#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its files: the program's folder (program-folder Setting.ini,
// report definitions), the definitions built into it and the root of the drive that
// holds it (log.txt, drive-root Setting.ini, preview PDFs). Set once by app/ from the
// command line.
namespace ProgramPaths {

// The folder of the program: --app-dir, else the executable's folder.
QString appDir();
void setAppDir(const QString &dir);

// The mount point that holds the program's folder (the drive root on Windows);
// --drive-root overrides it.
QString driveRoot();
void setDriveRoot(const QString &dir);

// The folder of the report definitions built into the program (":/reports"), read where
// the program folder's reports folder lacks a definition. In-process tests point it at
// the source folder, so that they are not linked with the built-in copy.
QString builtInReports();
void setBuiltInReports(const QString &dir);

// The folders report definitions and their parts are looked up in, first to last: the
// hospital's own (reports/ at the drive root, which no installation writes), the
// installed ones (reports/ in the program's folder) and the built-in copy.
QStringList reportFolders();

// A file at the drive root / in the program's folder.
QString atDriveRoot(const QString &fileName);
QString inAppDir(const QString &fileName);

} // namespace ProgramPaths
