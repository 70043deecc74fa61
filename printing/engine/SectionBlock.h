#pragma once

#include "printing/engine/PageItem.h"

#include <QList>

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
};
