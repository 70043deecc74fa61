#pragma once

struct ReportPage;

// Receives each page as soon as the layout has finished it, so that a long report is
// drawn as it is laid out and never kept whole.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(const ReportPage &page) = 0;
};
