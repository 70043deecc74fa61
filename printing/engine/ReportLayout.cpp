/*
 * Turns the walk over a report's sections into finished pages, one section instance at a time.
 * visit() composes a section, decides whether blocks already on the page must move along with it,
 * and has place() put it down; record() then notes where it lies, so that a later section can
 * still take it to the next page. Everything turns on the state of the current page: y_ is the
 * next free height, bodyBottom_ the limit, and both hold only between startPage() and
 * finishPage(). The lists of open groups, waiting headers and last rows decide what a page break
 * carries or repeats.
 */
#include "printing/engine/ReportLayout.h"

#include "printing/engine/LaterPagesHeading.h"
#include "printing/engine/PageCount.h"
#include "printing/engine/PageSink.h"
#include "printing/engine/ReportBands.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/SectionComposer.h"
#include "printing/engine/SectionParts.h"
#include "printing/engine/ValueFormat.h"

#include <algorithm>
#include <limits>

namespace {

// In millimetres, as the page is: heights are sums of fractions, and a block exactly as tall as
// the room must not move for a rounding error.
constexpr double Tolerance = 0.01;

} // namespace

// Both are kept as references, so the report and the sink must outlive the layout.
ReportLayout::ReportLayout(ReportDesigner &report, PageSink &sink) : report_(report), sink_(sink) {}

int ReportLayout::run()
{
    // Taken once for the run, so the moment does not change from page to page.
    report_.cursor().printMoment = QDateTime::currentDateTime();
    repeated_.clear();
    pageOpen_ = false;
    pagesDone_ = 0;
    open_.clear();
    continuing_.clear();
    continuedHeaders_.clear();
    for (const auto &section : report_.sections())
        if (section->kind() == ReportSection::Kind::ContinuedHeader)
            continuedHeaders_ << section.get();
    laterPagesHeading_ = LaterPagesHeading::of(report_);
    // The page count is not known while the pages are laid out: its texts go to the
    // sink as placeholders, and the sink is told the count at the end.
    report_.cursor().pageCount = 0;
    report_.cursor().pageNumber = 1;
    ReportBands::walk(report_, [this](ReportSection &section) { visit(section); });
    // A walk that laid nothing out still gives one page, with its page headers and footers.
    if (pagesDone_ == 0)
        ensurePage();
    // A report with nothing after its report header never reached the section that would have
    // brought the page headers, so they are placed here.
    if (pageOpen_ && pageHeadersPending_)
        placePageHeaders();
    finishPage();
    report_.cursor().pageCount = pagesDone_;
    sink_.pagesCounted(pagesDone_);
    return pagesDone_;
}

void ReportLayout::visit(ReportSection &section)
{
    using Kind = ReportSection::Kind;
    const Kind kind = section.kind();
    // The first page opens without its page headers, which wait for the first printed section of
    // another kind. Several report headers in a row therefore all stand above them.
    if (kind == Kind::ReportHeader && !pageOpen_ && pagesDone_ == 0) {
        startPage();
        pageHeadersPending_ = true;
    }
    const int level = ReportBands::groupLevel(report_, section);
    const int row = report_.cursor().row;
    // Inner groups have the higher level. A header at level 1 drops the open groups of level 2 and
    // those of level 1 begun at another row; one of level 1 at the same row stays, being another
    // header section of the same group.
    if (kind == Kind::GroupHeader)
        // A header begins its group again, and the groups inside it.
        open_.removeIf([&](const OpenGroup &g) { return g.level > level || (g.level == level && g.row != row); });
    // Comes before the suppression is asked, so that a section suppressed by its formatting is
    // skipped in this very instance.
    section.raiseFormat();
    if (section.isSuppressed()) {
        // A footer that does not print ends its group all the same; otherwise the group's header
        // would go on repeating on later pages.
        endGroups(kind, level);
        return;
    }
    continuing_ = openGroups(true);
    // Without the test for a body, a break before the first section of a page would leave an empty
    // page behind.
    if (section.design().newPageBefore && pageOpen_ && pageHasBody_)
        finishPage();
    ensurePage();
    if (pageHeadersPending_ && kind != Kind::ReportHeader)
        placePageHeaders();
    // Composed only now that the page is open and its headers are placed: composeBody() may need
    // the height they took, and the room below is counted from y_.
    const SectionBlock block = composeBody(section);
    const PlacedBlock candidate{block, 0, 0.0, &section, level, row};
    double room = bodyBottom_ - y_ + Tolerance;
    const bool flows = section.design().flowsAfterRows;
    if (kind == Kind::ReportFooter) {
        // All groups are over at the report footer, so a page started for it repeats no group
        // header.
        open_.clear();
        continuing_.clear();
        // The report footers after it (a signature block after the total) keep with it.
        if (!flows)
            room -= reportFootersAfter(section);
    }
    // Rows that are all the page holds stay: moving them would leave the page empty.
    if (!flows && followsLastRows(candidate) && block.height > room && blocksOnPage_ > lastRows_.size())
        lastRows_ = carryOver(lastRows_, lastRowsContinuing_);
    else if (!pendingHeaders_.isEmpty() && !fitsAnyOf(block) && blocksOnPage_ > pendingHeaders_.size())
        pendingHeaders_ = carryOver(pendingHeaders_, openGroups(false));
    const bool whole = place(block, kind != Kind::ReportHeader);
    // Opened only after it is placed, so a header that itself moves to a new page is not also
    // repeated there.
    if (kind == Kind::GroupHeader && !section.design().continuedMarkObject.isEmpty())
        open_ << OpenGroup{&section, level, row};
    // The block is the last thing on the page, so its first item and its top are found by counting
    // back from the end. A block in parts has no single place and cannot be carried over.
    if (whole)
        record(PlacedBlock{block, page_.items.size() - block.items.size(), y_ - block.height, &section, level, row});
    else
        lastRows_.clear();
    // Must come after record(), which takes the waiting headers into the chain of the last row.
    if (kind != Kind::GroupHeader)
        pendingHeaders_.clear();
    // Groups end after the footer is placed: a footer that moves to a new page still stands under
    // its group's repeated header.
    endGroups(kind, level);
    if (section.design().newPageAfter)
        finishPage();
}

void ReportLayout::record(const PlacedBlock &placed)
{
    using Kind = ReportSection::Kind;
    const Kind kind = placed.section->kind();
    if (kind == Kind::GroupHeader) {
        pendingHeaders_ << placed;
        lastRows_.clear();
        return;
    }
    if (kind == Kind::ReportHeader)
        return;
    const bool follows = followsLastRows(placed);
    if (kind == Kind::ReportFooter && placed.section->design().flowsAfterRows) {
        // What comes after it keeps with it, not with the rows above it, whose groups it ends.
        lastRows_ = {placed};
        lastRowsContinuing_.clear();
    } else if (follows) {
        lastRows_ << placed;
    } else if (kind == Kind::ReportFooter) {
        lastRows_.clear();
    } else {
        // A new row begins a new chain, led by the headers just above it. They are still waiting
        // here, so openGroups(false) leaves them out and a carry-over does not print them twice,
        // once moved and once repeated.
        lastRows_ = pendingHeaders_;
        lastRows_ << placed;
        lastRowsContinuing_ = openGroups(false);
    }
}

bool ReportLayout::followsLastRows(const PlacedBlock &placed) const
{
    using Kind = ReportSection::Kind;
    if (lastRows_.isEmpty() || !pendingHeaders_.isEmpty())
        return false;
    // What follows a row on its page: the row's other detail sections, the footers of its
    // groups from the innermost out, the report footers.
    const PlacedBlock &last = lastRows_.last();
    const Kind lastKind = last.section->kind();
    switch (placed.section->kind()) {
    case Kind::ReportFooter:
        return true;
    case Kind::Detail:
        return lastKind == Kind::Detail && last.row == placed.row;
    case Kind::GroupFooter:
        // After a footer of level 2 the footer of level 1 belongs to the chain, but not the
        // reverse. A second footer section of level 2 belongs to it only at the same row.
        return lastKind == Kind::Detail
               || (lastKind == Kind::GroupFooter
                   && (last.level > placed.level || (last.level == placed.level && last.row == placed.row)));
    default:
        return false;
    }
}

double ReportLayout::reportFootersAfter(const ReportSection &footer) const
{
    double height = 0.0;
    bool after = false;
    for (const auto &section : report_.sections()) {
        // The flag is set at the end of each round, so the footer asked about is not counted
        // itself.
        if (after && section->kind() == ReportSection::Kind::ReportFooter && !section->isSuppressed()) {
            if (section->design().newPageBefore)
                break;
            height += section->design().height;
        }
        after = after || section.get() == &footer;
    }
    return height;
}

void ReportLayout::endGroups(ReportSection::Kind kind, int level)
{
    // A footer of level 1 closes levels 1 and 2 and leaves level 0 open.
    if (kind == ReportSection::Kind::GroupFooter)
        open_.removeIf([&](const OpenGroup &g) { return g.level >= level; });
    else if (kind == ReportSection::Kind::ReportFooter)
        open_.clear();
}

QList<ReportLayout::OpenGroup> ReportLayout::openGroups(bool withPending) const
{
    QList<OpenGroup> groups;
    for (const OpenGroup &group : open_)
        if (withPending || std::none_of(pendingHeaders_.begin(), pendingHeaders_.end(),
                                        [&](const PlacedBlock &p) { return p.section == group.header; }))
            groups << group;
    return groups;
}

bool ReportLayout::fitsAnyOf(const SectionBlock &block) const
{
    const double room = bodyBottom_ - y_ + Tolerance;
    return block.height <= room
           || std::any_of(block.breakPoints.begin(), block.breakPoints.end(), [&](double point) { return point <= room; });
}

QList<ReportLayout::PlacedBlock> ReportLayout::carryOver(QList<PlacedBlock> blocks, QList<OpenGroup> continuing)
{
    // The blocks must be the last on the page, since everything from the first one's items on is
    // cut off. The groups to repeat are set before the page changes, because ensurePage() prints
    // them with the page headers.
    page_.items.resize(blocks.first().firstItem);
    y_ = blocks.first().top;
    continuing_ = std::move(continuing);
    finishPage();
    ensurePage();
    QList<PlacedBlock> moved;
    for (PlacedBlock placed : blocks) {
        place(placed.block);
        placed.firstItem = page_.items.size() - placed.block.items.size();
        placed.top = y_ - placed.block.height;
        moved << placed;
    }
    // The moved blocks are down; a further break for the section now being placed repeats every
    // group still open.
    continuing_ = openGroups(true);
    return moved;
}

void ReportLayout::ensurePage()
{
    if (!pageOpen_) {
        startPage();
        placePageHeaders();
    }
}

void ReportLayout::startPage()
{
    const PageSetup &setup = report_.pageSetup();
    // Clears the lists of placed blocks too, as their item positions mean nothing on another page.
    // visit() sets pageHeadersPending_ after this call, which resets it.
    page_ = ReportPage();
    page_.number = pagesDone_ + 1;
    page_.size = setup.pageSize();
    report_.cursor().pageNumber = page_.number;
    pageOpen_ = true;
    pageHasBody_ = false;
    pageHeadersPending_ = false;
    blocksOnPage_ = 0;
    pendingHeaders_.clear();
    lastRows_.clear();
    y_ = setup.margins.top();
    // A 297 mm sheet with a bottom margin of 10 mm and footers of 15 mm ends its body at 272 mm. A
    // roll has no end: finishPage() sets its length.
    bodyBottom_ = setup.roll ? std::numeric_limits<double>::infinity()
                             : setup.pageSize().height() - setup.margins.bottom() - footerReserve();
}

double ReportLayout::footerReserve() const
{
    double reserve = 0.0;
    for (const auto &section : report_.sections())
        if (section->kind() == ReportSection::Kind::PageFooter && !section->isSuppressed())
            reserve += section->design().height;
    return reserve;
}

double ReportLayout::growRoom(const ReportSection &section) const
{
    const PageSetup &setup = report_.pageSetup();
    if (setup.roll)
        return std::numeric_limits<double>::infinity();
    // Page headers are not taken off here. A body of 250 mm lets a section designed at 40 mm grow
    // by 210 mm.
    const double body = setup.pageSize().height() - setup.margins.top() - setup.margins.bottom() - footerReserve();
    return qMax(0.0, body - section.design().height);
}

void ReportLayout::placePageHeaders()
{
    pageHeadersPending_ = false;
    const double top = y_;
    if (laterPagesHeading_ && page_.number > 1)
        placePageHeader(*laterPagesHeading_);
    for (const auto &section : report_.sections()) {
        if (section->kind() != ReportSection::Kind::PageHeader)
            continue;
        if (section->design().laterPagesOnly && page_.number == 1)
            continue;
        section->raiseFormat();
        if (section->isSuppressed())
            continue;
        placePageHeader(*section);
    }
    // Measured before the continued group headers, which are not part of this height.
    pageHeadersHeight_ = y_ - top;
    placeContinuedHeaders();
}

void ReportLayout::placePageHeader(const ReportSection &section)
{
    report_.repeatTexts(section);
    append(SectionComposer::compose(section, report_.pageSetup().margins.left(), false, stockRoom(), &repeated_));
}

// The headers of the groups that go on from the page before, each marked as continued.
// They are no body of the page: a block too tall for any page still gets one to itself.
void ReportLayout::placeContinuedHeaders()
{
    const double left = report_.pageSetup().margins.left();
    for (const OpenGroup &group : continuing_) {
        group.header->raiseFormat();
        if (group.header->isSuppressed())
            continue;
        append(SectionComposer::compose(*group.header, left, true, stockRoom(), &repeated_));
    }
}

void ReportLayout::finishPage()
{
    if (!pageOpen_)
        return;
    const PageSetup &setup = report_.pageSetup();
    const double left = setup.margins.left();
    QList<SectionBlock> footers;
    double height = 0.0;
    for (const auto &section : report_.sections()) {
        if (section->kind() != ReportSection::Kind::PageFooter)
            continue;
        section->raiseFormat();
        if (section->isSuppressed())
            continue;
        // Given no room to grow, as the body was laid out against the design heights of the
        // footers. All are composed before any is placed, because the first one's top depends on
        // their total height.
        footers << SectionComposer::compose(*section, left, false, stockRoom(0.0, 0.0), &repeated_);
        height += footers.last().height;
    }
    // With the body ending at 180 mm, footers of 10 mm and a margin of 5 mm, a page set at 100 mm
    // becomes 195 mm long.
    if (setup.roll)
        page_.size.setHeight(qMax(page_.size.height(), y_ + height + setup.margins.bottom()));
    double top = page_.size.height() - setup.margins.bottom() - height;
    for (const SectionBlock &block : footers) {
        for (PageItem item : block.items) {
            item.rect.translate(0, top);
            page_.items << std::move(item);
        }
        top += block.height;
    }
    // Filled in only as the page closes: a block composed for one page may have moved to the next,
    // and must show the number of the page it ends on.
    for (PageItem &item : page_.items)
        if (item.placeholder == PageItem::Placeholder::PageNumber)
            item.text = ValueFormat::display(page_.number, item.format);
        else if (item.placeholder == PageItem::Placeholder::PageCount)
            PageCount::number(item, page_.number);
    sink_.addPage(page_);
    page_ = ReportPage();
    ++pagesDone_;
    // The next page is not opened here, so a break after the last section leaves no blank page at
    // the end.
    pageOpen_ = false;
}

bool ReportLayout::place(SectionBlock block, bool body)
{
    bool whole = true;
    for (;;) {
        ensurePage();
        const double room = bodyBottom_ - y_;
        // A section taller than the room goes on over further pages in parts: from the top of
        // a page (where it would otherwise run past the foot, over the page footer), or, on
        // fixed stock, right under the headings it keeps with, which never end a page alone.
        if (block.height > room + Tolerance && block.breakPoints.isEmpty()
            && (!pageHasBody_ || (body && underItsHeadingsOnly() && SectionParts::split(block, room, room).size() > 1))) {
            placeInParts(std::move(block), body);
            return false;
        }
        if (block.height <= room + Tolerance || (!pageHasBody_ && block.breakPoints.isEmpty())) {
            append(block);
            pageHasBody_ = true;
            blocksOnPage_ += body;
            return whole;
        }
        // The last break point that fits wins, which relies on their rising order: with points at
        // 40, 80 and 120 mm and 100 mm of room, the block splits at 80.
        double split = 0.0;
        for (double point : block.breakPoints)
            if (point <= room + Tolerance)
                split = point;
        bool splits = split > 0.0;
        if (!splits && !pageHasBody_) {
            // Not even its first band fits an empty page: it is drawn past the body, as
            // a section taller than the paper has nowhere better to go.
            split = block.breakPoints.first();
            splits = true;
        }
        if (splits) {
            whole = false;
            // The block keeps the part above the split. y_ need not move below it, since the page
            // is finished at once and the rest goes round the loop again.
            SectionBlock rest = block.splitAt(split);
            putOnPage(block.items);
            pageHasBody_ = true;
            blocksOnPage_ += body;
            block = rest;
        }
        finishPage();
    }
}

SectionBlock ReportLayout::composeBody(const ReportSection &section) const
{
    const double left = report_.pageSetup().margins.left();
    const PageSetup &setup = report_.pageSetup();
    double room = growRoom(section);
    if (!continuesSections())
        return SectionComposer::compose(section, left, false, SectionRoom{room, room}, &repeated_);
    // On fixed stock a section has the room under the page headers as this page prints them.
    if (setup.fixedStock && !setup.roll)
        room = qMax(0.0, bodyBottom_ - setup.margins.top() - pageHeadersHeight_ - section.design().height);
    SectionRoom whole = stockRoom(std::numeric_limits<double>::infinity(), room);
    SectionBlock block = SectionComposer::compose(section, left, false, whole, &repeated_);
    double largest = 0.0;
    for (const PageItem &item : block.items)
        if (item.kind == PageItem::Kind::Text)
            largest = qMax(largest, item.font.pointSizeF());
    const double body = section.design().height + room;
    // Tries one size after another, a quarter point apart, and keeps the first that fits: from 10
    // pt it goes 9.75, 9.5 and so on to the floor. On a roll the body is endless, so nothing is
    // made smaller.
    for (double size = largest - 0.25;
         block.height > body + Tolerance && size >= whole.smallestPointSize - Tolerance; size -= 0.25) {
        whole.largestPointSize = size;
        block = SectionComposer::compose(section, left, false, whole, &repeated_);
    }
    // What continues on a further page has room there for the texts that give way, too.
    if (block.height > body + Tolerance) {
        whole.givingWay = std::numeric_limits<double>::infinity();
        block = SectionComposer::compose(section, left, false, whole, &repeated_);
    }
    return block;
}

void ReportLayout::placeInParts(SectionBlock block, bool body)
{
    const SectionBlock heading = continuedHeading();
    // Page headers as tall as they print here (a hospital's name on two lines), at least as
    // tall as designed.
    double designed = 0.0;
    for (const auto &section : report_.sections())
        if (section->kind() == ReportSection::Kind::PageHeader && !section->isSuppressed())
            designed += section->design().height;
    // With the body ending at 272 mm, a top margin of 10 mm, a heading of 12 mm and page headers
    // of 20 mm, each later part has 230 mm. The first part has what is left of the current page.
    const double laterRoom =
        bodyBottom_ - report_.pageSetup().margins.top() - heading.height - qMax(designed, pageHeadersHeight_);
    const QList<SectionBlock> parts = SectionParts::split(std::move(block), bodyBottom_ - y_, laterRoom);
    for (qsizetype part = 0; part < parts.size(); ++part) {
        if (part > 0) {
            finishPage();
            ensurePage();
            // A copy for each part, because the part number differs while the heading is composed
            // once.
            SectionBlock numbered = heading;
            SectionParts::number(numbered, part + 1, parts.size());
            append(numbered);
        }
        SectionBlock numbered = parts.at(part);
        SectionParts::number(numbered, part + 1, parts.size());
        append(numbered);
        pageHasBody_ = true;
        blocksOnPage_ += body;
    }
}

SectionBlock ReportLayout::continuedHeading()
{
    SectionBlock heading;
    for (ReportSection *section : continuedHeaders_) {
        section->raiseFormat();
        if (!section->isSuppressed())
            heading.append(SectionComposer::compose(*section, report_.pageSetup().margins.left(), false, stockRoom(), &repeated_),
                           heading.height);
    }
    heading.breakPoints.clear();
    return heading;
}

SectionRoom ReportLayout::stockRoom(double grow, double givingWay) const
{
    SectionRoom room{grow, givingWay};
    room.fixedStock = report_.pageSetup().fixedStock;
    if (room.fixedStock)
        room.smallestPointSize = report_.pageSetup().smallestPointSize;
    return room;
}

bool ReportLayout::underItsHeadingsOnly() const
{
    // Waiting headers count among the page's blocks: two waiting and two on the page means nothing
    // else is there. With three, something stands above them, and they can move to the next page
    // with their section instead.
    return continuesSections() && !pendingHeaders_.isEmpty() && blocksOnPage_ <= pendingHeaders_.size();
}

bool ReportLayout::continuesSections() const
{
    return !continuedHeaders_.isEmpty() || report_.pageSetup().fixedStock;
}

void ReportLayout::append(const SectionBlock &block)
{
    putOnPage(block.items);
    y_ += block.height;
}

void ReportLayout::putOnPage(const QList<PageItem> &items)
{
    // Items are placed relative to the top of their block and moved down by y_, which stays as it
    // is; append() advances it.
    for (const PageItem &item : items) {
        page_.items << item;
        page_.items.last().rect.translate(0, y_);
    }
}
