#pragma once

#include "printing/engine/SectionBlock.h"

#include <QString>

#include <limits>

class ReportDesigner;
class RepeatedTexts;
class ReportSection;

// How much taller than its design a section may become: for a text that needs more lines
// than its fixed box holds (`grow`; past that such a text is cut, with "…"), and before a
// text that gives way is cut to the room left (`givingWay`). No text prints larger than
// `largestPointSize` (a section set smaller to keep to its page).
struct SectionRoom {
    double grow = std::numeric_limits<double>::infinity();
    double givingWay = std::numeric_limits<double>::infinity();
    double largestPointSize = std::numeric_limits<double>::infinity();
    // Fixed stock (a label, a card, a ticket): every text wraps at its words, keeps a group in
    // parentheses and a number with its unit on one line, pushes down whatever its lines reach
    // over below it, and a text that gives way shrinks rather than being cut.
    bool fixedStock = false;
    // The smallest size a text shrinks to.
    double smallestPointSize = 6.5;
};

// Lays out one instance of a section from its objects as they stand now (after its
// Format handlers ran): texts that can grow take the height their words need and push
// down the objects below them in their column, subreports are laid out in place over their
// own rows, boxes stretch with what they enclose, and lines and boxes that reach the
// section's bottom follow it when it grows.
class SectionComposer {
public:
    // What follows the text of a repeated group header's marked object on the pages its
    // group goes on to.
    static inline const QString ContinuedMark = QStringLiteral(" (lanjutan)");
    // The smallest size a text shrinks to: smaller print is not read at arm's length.
    static constexpr double SmallestPointSize = 6.5;

    // continued: the section is a group header repeated where its group goes on, so its
    // marked object prints the continued mark after its text. room: what the paper has
    // beyond the section. repeated: what its objects printed last in this layout, kept up
    // to date; none where the section is composed once.
    static SectionBlock compose(const ReportSection &section, double left, bool continued = false,
                                SectionRoom room = {}, RepeatedTexts *repeated = nullptr);
    // A subreport's bands stacked one under the other, each a place the block may break.
    static SectionBlock composeSubreport(ReportDesigner &subreport, double left);
};
