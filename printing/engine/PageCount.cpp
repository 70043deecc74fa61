#include "printing/engine/PageCount.h"

#include "printing/engine/ReportPage.h"
#include "printing/engine/ValueFormat.h"

#include <algorithm>

bool PageCount::printedOn(const ReportPage &page)
{
    return std::any_of(page.items.cbegin(), page.items.cend(),
                       [](const PageItem &item) { return item.placeholder == PageItem::Placeholder::PageCount; });
}

PageItem PageCount::filled(PageItem item, int count)
{
    item.text = ValueFormat::display(count, item.format);
    item.placeholder = PageItem::Placeholder::None;
    return item;
}

void PageCount::fill(ReportPage &page, int count)
{
    for (PageItem &item : page.items)
        if (item.placeholder == PageItem::Placeholder::PageCount)
            item = filled(item, count);
}
