#include "printing/engine/DefinitionCache.h"

#include "data/ProgramPaths.h"
#include "printing/engine/ReportDesigner.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>

namespace {

// A fresh report with the kept one's sections and objects, bound to nothing.
std::unique_ptr<ReportDesigner> copyReport(const ReportDesigner &report)
{
    auto copied = std::make_unique<ReportDesigner>(report.definitionName(), report.sourceFile(), report.pageSetup(),
                                                   report.defaultFont());
    for (const auto &section : report.sections()) {
        auto sectionCopy = std::make_unique<ReportSection>(section->design(), report.owner());
        for (const auto &object : section->objects()) {
            auto objectCopy = std::make_unique<DesignObject>(object->design(), copied->cursor(), report.owner());
            if (object->subreport())
                objectCopy->setSubreport(copied->addSubreport(copyReport(*object->subreport())));
            sectionCopy->addObject(std::move(objectCopy));
        }
        for (const auto &series : section->series())
            sectionCopy->addSeries(std::make_unique<AnswerSeries>(series->design(), copied->cursor(), report.owner()));
        copied->addSection(std::move(sectionCopy));
    }
    return copied;
}

// What a file was when the definition was read; a file not there counts too, since
// one that appears there takes the place of the one read.
struct FileStamp {
    QString path;
    bool exists = false;
    QDateTime modified;
    qint64 size = 0;

    static FileStamp of(const QString &path)
    {
        const QFileInfo info(path);
        return {path, info.exists(), info.exists() ? info.lastModified() : QDateTime(), info.exists() ? info.size() : 0};
    }
    bool operator==(const FileStamp &other) const = default;
};

struct Kept {
    QList<FileStamp> stamps;
    std::shared_ptr<const ReportDesigner> report;

    bool current() const
    {
        for (const FileStamp &stamp : stamps)
            if (!(FileStamp::of(stamp.path) == stamp))
                return false;
        return true;
    }
};

} // namespace

std::unique_ptr<ReportDesigner> DefinitionCache::copyOf(const QString &path, const Read &read)
{
    static QHash<QString, Kept> kept;
    // The same file read for another program folder may take other parts and settings.
    const QString key = path + u'\n' + ProgramPaths::appDir();
    if (const auto found = kept.constFind(key); found != kept.constEnd() && found->current())
        return copyReport(*found->report);
    QStringList looked{path};
    Kept entry;
    entry.report = read(looked);
    looked.removeDuplicates();
    for (const QString &file : looked)
        entry.stamps << FileStamp::of(file);
    kept.insert(key, entry);
    return copyReport(*entry.report);
}
