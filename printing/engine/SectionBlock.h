#pragma once

#include "printing/engine/PageItem.h"

#include <QList>

#include <utility>

// One laid-out instance of a section: its items with the top of the section as y = 0,
// its height once texts and subreports have grown it, and the heights at which it may
// be split across pages (between the bands of its subreports).
struct SectionBlock {
    double height = 0.0;
    QList<PageItem> items;
    QList<double> breakPoints;

    void append(const SectionBlock &block, double top);
    // Splits at a break point: this keeps what lies above it, the result is the rest,
    // moved up to start at 0. Lines and boxes that cross the point are cut in two.
    SectionBlock splitAt(double breakPoint);
    // A line or box that crosses the height cut in two: the part above, and the part below
    // moved up to start at 0.
    static std::pair<PageItem, PageItem> cutAcross(const PageItem &shape, double at);
};
