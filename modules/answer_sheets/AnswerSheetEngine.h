#pragma once

#include "modules/answer_sheets/AnswerRow.h"
#include "modules/answer_sheets/AnswerSheetProfile.h"

#include <QList>

class ReportDesigner;

// Writes the answers of one filled-in document into an answer sheet's report: each row by
// its element's type (AnswerRules) into the text objects of the report's first section,
// found by name without regard to case, labelled where they belong to an answer series.
// Rows are written in their order, so of two rows naming one object the later one's text
// stays. A row that cannot be written writes nothing; standard error names the window, the
// element and why, and the rows after it are written all the same. A choice whose label
// cannot be read, or an answer whose object the definition lacks, fails the whole sheet
// instead (a Failure naming the window, the element and why), so that nothing of it prints.
// A fixed place of the profile left empty is left out where a row of the list has its label.
namespace AnswerSheetEngine {

void writeAnswers(ReportDesigner &report, const AnswerSheetProfile &profile, const QList<AnswerRow> &rows);

} // namespace AnswerSheetEngine
