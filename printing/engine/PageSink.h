#pragma once

struct ReportPage;

// Receives each page as soon as the layout has finished it, so that a long report is
// drawn as it is laid out and never kept whole.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(const ReportPage &page) = 0;
    // Once the layout has handed on its last page: the number of pages, which the texts
    // of the page count (PageCount) on the pages handed on are to print.
    virtual void pagesCounted(int count) = 0;
};
