#pragma once

#include <functional>

class ReportDesigner;
class ReportSection;

// The order in which a report's sections are laid out over its rows: report header,
// then for each row the footers of the groups that end before it (innermost first), the
// headers of the groups that begin with it (outermost first) and the detail sections,
// then the last groups' footers and the report footer. Groups nest in the order their
// sections first appear in the definition. Page headers and footers are the page's
// business, not the rows'. The cursor points at the row each section belongs to
// (footers at the last row of their group), and summaries are reset and fed on the way.
class ReportBands {
public:
    using Visit = std::function<void(ReportSection &)>;
    static void walk(ReportDesigner &report, const Visit &visit);
    // The level of a group section: 0 for the outermost group; -1 for a section of no group.
    static int groupLevel(const ReportDesigner &report, const ReportSection &section);
};
