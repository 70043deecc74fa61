#pragma once

#include "printing/engine/ReportPage.h"
#include "printing/engine/SectionBlock.h"

class PageSink;
class ReportDesigner;
class ReportSection;

// Lays a report out into pages and hands each finished page to a sink: the report
// header above the first page header, page headers and footers on every page, sections
// kept whole (split only between subreport bands) and moved to the next page when they
// do not fit. A report that prints its page count is laid out twice, the first time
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
    void place(SectionBlock block);
    double footerReserve() const;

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
};
