#pragma once

#include "printing/engine/ReportPage.h"
#include "printing/engine/SectionBlock.h"

class PageSink;
class ReportDesigner;
class ReportSection;

// Lays a report out into pages and hands each finished page to a sink: the report
// header above the first page header, page headers and footers on every page, sections
// kept whole (split only between subreport bands) and moved to the next page when they
// do not fit; a report footer (the grand total) that does not fit takes the last detail
// row and its group footers with it, so it never stands alone on a page. A report that prints its page count is laid out twice, the first time
// only to count.
class ReportLayout {
public:
    ReportLayout(ReportDesigner &report, PageSink &sink);
    // Returns the number of pages.
    int run();

private:
    int pass(PageSink &sink, int pageCount);
    void visit(ReportSection &section);
    void ensurePage();
    void startPage();
    void finishPage();
    void placePageHeaders();
    // Whether the block went on one page, whole.
    bool place(SectionBlock block);
    void keepWithLastRows(const SectionBlock &grandTotal);
    double footerReserve() const;

    // A block laid on the current page: its items begin at firstItem, its top at top.
    struct PlacedBlock {
        SectionBlock block;
        qsizetype firstItem = 0;
        double top = 0.0;
    };

    ReportDesigner &report_;
    PageSink &finalSink_;
    PageSink *sink_ = nullptr;
    ReportPage page_;
    bool pageOpen_ = false;
    bool pageHeadersPending_ = false;
    bool pageHasBody_ = false;
    int pagesDone_ = 0;
    double y_ = 0.0;
    double bodyBottom_ = 0.0;
    int blocksOnPage_ = 0;
    // The last detail row of the current page and the group footers after it, which a
    // grand total that does not fit takes along to the next page.
    QList<PlacedBlock> lastRows_;
};
