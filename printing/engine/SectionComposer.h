#pragma once

#include "printing/engine/SectionBlock.h"

class ReportDesigner;
class ReportSection;

// Lays out one instance of a section from its objects as they stand now (after its
// Format handlers ran): texts that can grow take the height their words need and push
// the objects below them down, subreports are laid out in place over their own rows,
// and lines and boxes that reach the section's bottom follow it when it grows.
class SectionComposer {
public:
    static SectionBlock compose(const ReportSection &section, double left);
    // A subreport's bands stacked one under the other, each a place the block may break.
    static SectionBlock composeSubreport(ReportDesigner &subreport, double left);
};
