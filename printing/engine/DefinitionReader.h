#pragma once

#include <QString>

#include <memory>

class ReportDesigner;

// Reads report definitions (reports/<name>.json; the format is told in reports/README.md)
// into fresh reports. Anything malformed is a Failure that names the file and the
// section or object it was found in.
class DefinitionReader {
public:
    // From the first of ProgramPaths::reportFolders() that has it: reports/ at the drive root,
    // reports/ in the program's folder, the copy built into the program.
    static std::unique_ptr<ReportDesigner> readNamed(const QString &definitionName);
    static std::unique_ptr<ReportDesigner> readFile(const QString &path);
    // Where readNamed finds that definition, "" when nowhere.
    static QString locate(const QString &definitionName);
};
