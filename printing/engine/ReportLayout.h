#pragma once

#include "printing/engine/ReportPage.h"
#include "printing/engine/RepeatedTexts.h"
#include "printing/engine/ReportSection.h"
#include "printing/engine/SectionBlock.h"
#include "printing/engine/SectionComposer.h"

#include <limits>

#include <memory>

class PageSink;
class ReportDesigner;

// Lays a report out into pages and hands each finished page to a sink: the report
// header above the first page header, page headers and footers on every page, sections
// kept whole (split only between subreport bands) and moved to the next page when they
// do not fit. A group header never ends a page: when what follows it does not fit, it
// goes to the next page too. A group header that repeats prints again, with the
// continued mark, under the page headers of each page its group goes on to. A report
// footer (a grand total, a signature block) or group footer (a subtotal) that does not
// fit takes the last row with it, with the group headers just above that row and the
// footers after it, so it never stands alone on a page. In a report with continued headers,
// and on fixed stock (labels, cards, tickets), a section too tall for a page is set smaller
// down to 6.5 pt (the stock's own floor), and where even that does not fit, continues between
// two lines of its texts on further pages under those headers (SectionParts). A report is laid out once: the texts
// of its page count reach the sink as placeholders, and the sink learns the count at the end.
class ReportLayout {
public:
    ReportLayout(ReportDesigner &report, PageSink &sink);
    // Returns the number of pages.
    int run();

private:
    void visit(ReportSection &section);
    void ensurePage();
    void startPage();
    void finishPage();
    void placePageHeaders();
    void placePageHeader(const ReportSection &section);
    void placeContinuedHeaders();
    // Whether the block went on one page, whole. A block not of the body (the report
    // header) is not counted among the page's blocks.
    bool place(SectionBlock block, bool body = true);
    // A section instance as the body lays it out: in a report with continued headers, every
    // text whole, at the largest size down to 6.5 pt that keeps it to one page where one does.
    SectionBlock composeBody(const ReportSection &section) const;
    // A block too tall for an empty page, in parts over as many pages as it takes.
    void placeInParts(SectionBlock block, bool body);
    // The continued headers of the report stacked, as the next page prints them.
    SectionBlock continuedHeading();
    // The block's items on the page at the current height, which then moves below it.
    void append(const SectionBlock &block);
    // The items on the page at the current height.
    void putOnPage(const QList<PageItem> &items);
    double footerReserve() const;
    // How much taller than its design a body section may become: a whole page's body.
    double growRoom(const ReportSection &section) const;
    // What every section of the report is composed with: the stock's rule and floor.
    SectionRoom stockRoom(double grow = std::numeric_limits<double>::infinity(),
                          double givingWay = std::numeric_limits<double>::infinity()) const;
    // Whether a section too tall for an empty page goes on to further pages, every text whole.
    bool continuesSections() const;
    // Whether the page holds nothing of the body yet but the group headings that are to keep
    // with the next section, which then begins its parts under them.
    bool underItsHeadingsOnly() const;

    // A block laid on the current page: its items begin at firstItem, its top at top; the
    // section it is an instance of, with its group level and the row it was laid out at.
    struct PlacedBlock {
        SectionBlock block;
        qsizetype firstItem = 0;
        double top = 0.0;
        const ReportSection *section = nullptr;
        int level = -1;
        int row = -1;
    };
    // A group whose header repeats, begun and not yet ended.
    struct OpenGroup {
        ReportSection *header = nullptr;
        int level = 0;
        int row = 0;
    };

    void endGroups(ReportSection::Kind kind, int level);
    // Whether the block goes with the last row of the page, so that it takes that row
    // along when it does not fit.
    bool followsLastRows(const PlacedBlock &placed) const;
    // The design heights of the report footers that follow this one on its page.
    double reportFootersAfter(const ReportSection &footer) const;
    // The open groups; withPending: also those whose header waits at the foot of the page.
    QList<OpenGroup> openGroups(bool withPending) const;
    // Whether the block, or its first band, fits under what the page holds.
    bool fitsAnyOf(const SectionBlock &block) const;
    // Takes the blocks off the foot of the page and lays them on the next, under the
    // continued headers given; returns them as placed there. Both by value: the page it
    // starts clears the lists they come from.
    QList<PlacedBlock> carryOver(QList<PlacedBlock> blocks, QList<OpenGroup> continuing);
    // Notes a block laid out whole: the group headers waiting at the foot of the page, the
    // last row and what follows it.
    void record(const PlacedBlock &placed);

    ReportDesigner &report_;
    PageSink &sink_;
    // Composing is const: what the objects printed last is kept beside it.
    mutable RepeatedTexts repeated_;
    QList<ReportSection *> continuedHeaders_;
    // What the later pages begin with where the definition has no page header for them.
    std::unique_ptr<ReportSection> laterPagesHeading_;
    ReportPage page_;
    bool pageOpen_ = false;
    bool pageHeadersPending_ = false;
    bool pageHasBody_ = false;
    int pagesDone_ = 0;
    double y_ = 0.0;
    double bodyBottom_ = 0.0;
    // The height the page headers took on the current page.
    double pageHeadersHeight_ = 0.0;
    // The blocks on the current page but the report header: a page that would hold only
    // that header besides what moves on is a page left blank.
    int blocksOnPage_ = 0;
    QList<OpenGroup> open_;
    // The group headers a new page starts with, under its page headers.
    QList<OpenGroup> continuing_;
    // The group headers at the foot of the current page with nothing laid out after them.
    QList<PlacedBlock> pendingHeaders_;
    // The last row of the current page, with the group headers just above it and the
    // footers after it, which a report footer that does not fit takes to the next page;
    // and the group headers to repeat above them there.
    QList<PlacedBlock> lastRows_;
    QList<OpenGroup> lastRowsContinuing_;
};
