/*
 * Drives a layout through the report's rows by calling the visitor once for each section due, with
 * the report's cursor already on the row that section belongs to. The groups and summary objects
 * are gathered once before the first visit; each row is then compared with the one before it to
 * find which groups end and begin. Summaries are reset and fed between visits, so the order of
 * steps within a row decides which totals a section sees.
 */
#include "printing/engine/ReportBands.h"

#include "printing/engine/ReportDesigner.h"
#include "text/Failure.h"

#include <QStringList>

namespace {

using ReportBandsKind = ReportSection::Kind;

// One nesting level: the sections that share a group column, borrowed from the report, which keeps
// owning them.
struct GroupLevel {
    QString column;
    int columnIndex = -1;
    QList<ReportSection *> headers;
    QList<ReportSection *> footers;
};

bool isGroupSection(const ReportSection &section)
{
    return section.kind() == ReportBandsKind::GroupHeader || section.kind() == ReportBandsKind::GroupFooter;
}

// Whether the section is of the group that breaks on that column.
bool breaksOn(const ReportSection &section, const QString &column)
{
    return section.design().groupColumn.compare(column, Qt::CaseInsensitive) == 0;
}

QList<GroupLevel> groupLevels(const ReportDesigner &report)
{
    QList<GroupLevel> levels;
    for (const auto &section : report.sections()) {
        if (!isGroupSection(*section))
            continue;
        const QString column = section->design().groupColumn;
        auto level = std::find_if(levels.begin(), levels.end(), [&](const GroupLevel &l) { return breaksOn(*section, l.column); });
        // The first section to name a column fixes the level of its group; later ones join it
        // whatever their letter case. Headers on A and B followed by footers on b and A give A
        // level 0 and B level 1.
        if (level == levels.end()) {
            levels << GroupLevel{column, report.Database().rows().columnIndex(column), {}, {}};
            level = levels.end() - 1;
            if (report.Database().isBound() && level->columnIndex < 0)
                throw Failure(QStringLiteral("%1: section \"%2\": the rows have no column \"%3\"")
                                  .arg(report.owner(), section->name(), column),
                              Failure::InvalidArgument);
        }
        (section->kind() == ReportBandsKind::GroupHeader ? level->headers : level->footers) << section.get();
    }
    return levels;
}

QList<DesignObject *> summaries(const ReportDesigner &report)
{
    QList<DesignObject *> found;
    for (const auto &section : report.sections())
        for (const auto &object : section->objects())
            if (object->kind() == DesignObject::Kind::Summary)
                found << object.get();
    return found;
}

} // namespace

int ReportBands::groupLevel(const ReportDesigner &report, const ReportSection &section)
{
    if (!isGroupSection(section))
        return -1;
    QStringList columns;
    for (const auto &other : report.sections()) {
        // Stops at the first section of the same group, so a footer gets its header's level: the
        // count of distinct group columns seen before that point.
        if (other.get() == &section || breaksOn(section, other->design().groupColumn))
            break;
        if (isGroupSection(*other)
            && std::none_of(columns.begin(), columns.end(), [&](const QString &c) { return breaksOn(*other, c); }))
            columns << other->design().groupColumn;
    }
    return int(columns.size());
}

void ReportBands::walk(ReportDesigner &report, const Visit &visit)
{
    const ReportRows &rows = report.Database().rows();
    ReportCursor &cursor = report.cursor();
    cursor.rows = &rows;
    // The report header is visited with the cursor on the first row, or on -1 when there are none.
    cursor.row = rows.rowCount() > 0 ? 0 : -1;

    const QList<GroupLevel> levels = groupLevels(report);
    const QList<DesignObject *> summaryObjects = summaries(report);
    for (DesignObject *summary : summaryObjects)
        summary->resetSummary();

    auto visitKind = [&](ReportBandsKind kind) {
        for (const auto &section : report.sections())
            if (section->kind() == kind)
                visit(*section);
    };
    auto visitFooters = [&](int fromLevel) {
        for (int level = int(levels.size()) - 1; level >= fromLevel; --level)
            for (ReportSection *footer : levels[level].footers)
                visit(*footer);
    };

    visitKind(ReportBandsKind::ReportHeader);
    for (int row = 0; row < rows.rowCount(); ++row) {
        int changed = 0;
        if (row > 0) {
            changed = int(levels.size());
            // The outermost change ends the groups inside it too, even where their own values stay
            // equal. Only neighbouring rows are compared, so a value that returns after another
            // opens a new group.
            for (int level = 0; level < levels.size(); ++level)
                if (rows.value(row, levels[level].columnIndex) != rows.value(row - 1, levels[level].columnIndex)) {
                    changed = level;
                    break;
                }
            // Footers are visited before the resets below, while the summaries still hold the
            // group that ends.
            cursor.row = row - 1;
            visitFooters(changed);
        }
        cursor.row = row;
        for (int level = changed; level < levels.size(); ++level) {
            for (DesignObject *summary : summaryObjects)
                if (summary->design().resetGroup.compare(levels[level].column, Qt::CaseInsensitive) == 0)
                    summary->resetSummary();
            for (ReportSection *header : levels[level].headers)
                visit(*header);
        }
        // Fed after the headers and before the details: a detail's running total includes its own
        // row, a group header's does not.
        for (DesignObject *summary : summaryObjects)
            summary->accumulate();
        visitKind(ReportBandsKind::Detail);
    }
    // Without rows no group header was visited, so no group footer is either.
    if (rows.rowCount() > 0)
        visitFooters(0);
    visitKind(ReportBandsKind::ReportFooter);
}
