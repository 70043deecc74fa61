#pragma once

#include "printing/engine/PageCount.h"
#include "printing/engine/PageSink.h"
#include "printing/engine/ReportPage.h"

#include <vector>

// Keeps every page a layout hands on, with the page count filled in once it is known.
class CollectedPages : public PageSink {
public:
    void addPage(const ReportPage &page) override { pages.push_back(page); }
    void pagesCounted(int count) override
    {
        for (ReportPage &page : pages)
            PageCount::fill(page, count);
    }
    std::vector<ReportPage> pages;
};
