#pragma once

struct PageItem;
struct ReportPage;

// The texts that print the report's page count, which is known only once the layout has
// ended: the layout hands its pages on with those texts as placeholders
// (PageItem::Placeholder::PageCount), and whoever draws a page fills them, or draws them
// later, once the count is known.
namespace PageCount {
bool printedOn(const ReportPage &page);
// The item with the count as its text, and no longer a placeholder.
PageItem filled(PageItem item, int count);
void fill(ReportPage &page, int count);
} // namespace PageCount
