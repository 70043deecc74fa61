#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ReportDesigner;

// Definitions read once per process: each is kept as read, with the files it was read
// from (its own, its parts and the places looked at before them, its pictures, the
// settings file its texts came from), and every report is a fresh copy of it. A kept
// definition is read again as soon as one of those files appears, goes, or changes, so
// a definition edited in the program's reports folder prints as edited.
class DefinitionCache {
public:
    // read reads the definition and adds every file it looked at to its list.
    using Read = std::function<std::unique_ptr<ReportDesigner>(QStringList &looked)>;

    static std::unique_ptr<ReportDesigner> copyOf(const QString &path, const Read &read);
};
