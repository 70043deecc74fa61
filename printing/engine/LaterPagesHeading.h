#pragma once

#include "printing/engine/ReportSection.h"

#include <memory>

class ReportDesigner;

// What a page after the first of a report begins with where its definition has no page
// header of its own for the later pages: one line with the report header's title, in bold,
// and on its right the report header's period (or date, or number), each text growing onto
// further lines as long as it is. So a loose page of any list says what it lists. The
// report header names its objects (`laterPages`: `title`, `period`), or they are those of
// the usual names: the title `txtJudul` (else `lblJudul`), the period `lblPeriode` and
// `txtPeriode`. A report that continues a section under continued headers (a label) says
// whose it is there.
namespace LaterPagesHeading {

// The heading of the report's later pages, laid out across its body as its paper stands
// now; null where the report has its own, or no title to repeat.
std::unique_ptr<ReportSection> of(const ReportDesigner &report);

} // namespace LaterPagesHeading
