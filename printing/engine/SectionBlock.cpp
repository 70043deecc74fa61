/*
 * Stacks laid-out blocks and cuts them at a height, shifting items and break points together. What
 * is appended moves down by its top; what is split off moves up to start at 0, so it can be split
 * again the same way.
 */
#include "printing/engine/SectionBlock.h"

#include <algorithm>

void SectionBlock::append(const SectionBlock &block, double top)
{
    for (PageItem item : block.items) {
        item.rect.translate(0, top);
        items << item;
    }
    // The join becomes a break point too, except at 0, where nothing would lie above it.
    if (top > 0)
        breakPoints << top;
    for (double point : block.breakPoints)
        breakPoints << point + top;
    height = qMax(height, top + block.height);
}

SectionBlock SectionBlock::splitAt(double breakPoint)
{
    SectionBlock rest;
    rest.height = height - breakPoint;
    QList<PageItem> kept;
    for (const PageItem &item : items) {
        // Both tests are strict, so an item ending exactly at the point stays above uncut.
        const bool crosses = item.rect.top() < breakPoint && item.rect.bottom() > breakPoint;
        if (item.rect.top() >= breakPoint) {
            PageItem moved = item;
            moved.rect.translate(0, -breakPoint);
            rest.items << moved;
        } else if (crosses && (item.kind == PageItem::Kind::Line || item.kind == PageItem::Kind::Box)) {
            const auto [upper, lower] = cutAcross(item, breakPoint);
            kept << upper;
            rest.items << lower;
        } else {
            kept << item;
        }
    }
    for (double point : breakPoints)
        if (point > breakPoint)
            rest.breakPoints << point - breakPoint;
    items = kept;
    // The point itself goes to neither part: 30, 60 and 80 split at 60 leave 30 here and 20 in the
    // rest.
    breakPoints.erase(std::remove_if(breakPoints.begin(), breakPoints.end(), [&](double p) { return p >= breakPoint; }),
                      breakPoints.end());
    height = breakPoint;
    return rest;
}

std::pair<PageItem, PageItem> SectionBlock::cutAcross(const PageItem &shape, double at)
{
    PageItem upper = shape;
    upper.rect.setBottom(at);
    PageItem lower = shape;
    lower.rect.setTop(0);
    lower.rect.setBottom(shape.rect.bottom() - at);
    return {upper, lower};
}
