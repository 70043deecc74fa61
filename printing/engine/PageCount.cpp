/*
 * Fills page and count placeholders by plain text replacement, in two stages because the page
 * number is known before the count.
 */
#include "printing/engine/PageCount.h"

#include "printing/engine/ReportPage.h"
#include "printing/engine/ValueFormat.h"

#include <algorithm>

namespace {

const QString PagePlace = QStringLiteral("{page}");
const QString CountPlace = QStringLiteral("{count}");

} // namespace

QString PageCount::phrase(QString format, int pageNumber, int count)
{
    return format.replace(PagePlace, QString::number(pageNumber)).replace(CountPlace, QString::number(count));
}

bool PageCount::printedOn(const ReportPage &page)
{
    return std::any_of(page.items.cbegin(), page.items.cend(),
                       [](const PageItem &item) { return item.placeholder == PageItem::Placeholder::PageCount; });
}

void PageCount::number(PageItem &item, int pageNumber)
{
    // Changes only the format and leaves the count's place open, so the item stays a placeholder;
    // numbering it again finds nothing to replace.
    item.format.replace(PagePlace, QString::number(pageNumber));
}

PageItem PageCount::filled(PageItem item, int count)
{
    item.text = item.format.contains(CountPlace) ? QString(item.format).replace(CountPlace, QString::number(count))
                                                  : ValueFormat::display(count, item.format);
    // Clearing the mark makes a later fill pass over this item.
    item.placeholder = PageItem::Placeholder::None;
    return item;
}

void PageCount::fill(ReportPage &page, int count)
{
    for (PageItem &item : page.items)
        if (item.placeholder == PageItem::Placeholder::PageCount) {
            // The number goes in first, since filled replaces only the count: page 2 of 5 gives
            // "Halaman 2 dari 5".
            number(item, page.number);
            item = filled(item, count);
        }
}
