/*
 * Builds a one-line page header for the pages after the first out of object names found in the
 * report header. The names are settled first, either as a section's design lists them or by
 * looking for the usual ones; the new texts then refer to them through textOf, so no wording is
 * copied here. The result is null when the report already has a heading for later pages or when no
 * title is found.
 */
#include "printing/engine/LaterPagesHeading.h"

#include "printing/engine/ReportDesigner.h"

#include <algorithm>

namespace {

using SectionKind = ReportSection::Kind;

constexpr double HeadingPointSize = 8;
constexpr double HeadingLineHeight = 4.5;
constexpr double HeadingMargin = 0.5;
constexpr double HeadingGap = 2;
// The title's share of the line; the period stands right-aligned in the rest.
constexpr double HeadingTitleShare = 0.55;

struct HeadingObjects {
    QStringList title, period;
};

// The report header's objects of that name, as the definition spells them.
QStringList objectsNamed(const QList<const DesignObject *> &objects, const QStringList &names)
{
    // The names form the outer loop, so the result follows their order and not the section's; no
    // match gives an empty list.
    QStringList found;
    for (const QString &name : names)
        for (const DesignObject *object : objects)
            if (object->name().compare(name, Qt::CaseInsensitive) == 0)
                found << object->name();
    return found;
}

HeadingObjects headingObjectsOf(const ReportDesigner &report)
{
    QList<const DesignObject *> objects;
    HeadingObjects named;
    for (const auto &section : report.sections()) {
        if (section->kind() != SectionKind::ReportHeader)
            continue;
        for (const auto &object : section->objects())
            objects << object.get();
        // Where several report headers set a title, the last one replaces the earlier pair whole,
        // period included.
        if (!section->design().laterPagesTitle.isEmpty())
            named = {section->design().laterPagesTitle, section->design().laterPagesPeriod};
    }
    // A title set by the definition ends the search: its empty period stays empty and does not
    // fall back to the usual names.
    if (!named.title.isEmpty())
        return named;
    named.title = objectsNamed(objects, {QStringLiteral("txtJudul")});
    if (named.title.isEmpty())
        named.title = objectsNamed(objects, {QStringLiteral("lblJudul")});
    named.period = objectsNamed(objects, {QStringLiteral("lblPeriode"), QStringLiteral("txtPeriode")});
    return named;
}

std::unique_ptr<DesignObject> headingText(const ReportDesigner &report, const QString &name, const QStringList &textOf,
                                   const QRectF &rect, bool bold, Qt::Alignment alignment)
{
    DesignObject::Design design;
    design.kind = DesignObject::Kind::Text;
    design.name = name;
    design.rect = rect;
    design.font = report.defaultFont();
    design.font.setPointSizeF(HeadingPointSize);
    design.font.setBold(bold);
    // Both texts hang from the top, so their first lines stay level when one of them grows.
    design.alignment = alignment | Qt::AlignTop;
    design.canGrow = true;
    design.wrap = true;
    design.textOf = textOf;
    return std::make_unique<DesignObject>(design, report.cursor(), report.owner());
}

} // namespace

std::unique_ptr<ReportSection> LaterPagesHeading::of(const ReportDesigner &report)
{
    const auto &sections = report.sections();
    // An ordinary page header does not count: only one limited to later pages, or a continued
    // header, makes this heading needless.
    const bool hasOwn = std::any_of(sections.cbegin(), sections.cend(), [](const auto &section) {
        return (section->kind() == SectionKind::PageHeader && section->design().laterPagesOnly)
               || section->kind() == SectionKind::ContinuedHeader;
    });
    const HeadingObjects named = headingObjectsOf(report);
    if (hasOwn || named.title.isEmpty())
        return nullptr;
    ReportSection::Design design;
    design.name = QStringLiteral("Lanjutan");
    design.kind = SectionKind::PageHeader;
    design.height = HeadingMargin + HeadingLineHeight + HeadingMargin;
    design.laterPagesOnly = true;
    auto heading = std::make_unique<ReportSection>(design, report.owner());
    const double width = report.pageSetup().body().width();
    // Without a period the title takes the full width. With one, a body 190 wide gives the title
    // 104.5, and the period starts at 106.5 and is 83.5 wide, ending at the right edge.
    const double titleWidth = named.period.isEmpty() ? width : width * HeadingTitleShare;
    heading->addObject(headingText(report, QStringLiteral("txtJudulLanjutan"), named.title, QRectF(0, HeadingMargin, titleWidth, HeadingLineHeight),
                            true, Qt::AlignLeft));
    if (!named.period.isEmpty())
        heading->addObject(headingText(report, QStringLiteral("txtPeriodeLanjutan"), named.period,
                                QRectF(titleWidth + HeadingGap, HeadingMargin, width - titleWidth - HeadingGap, HeadingLineHeight), false,
                                Qt::AlignRight));
    return heading;
}
