#pragma once

#include "modules/answer_sheets/AnswerSheetProfile.h"

#include <QList>
#include <QString>

// The report definition of an answer sheet, made from the profiles of the windows that
// fill it (the first gives its layout): A4 portrait, the medical-records letterhead, the
// patient block (the header fields, named after their columns as the engine binds them),
// the form's title, the fixed objects the profile names with their labels, and the answer
// series of each window's prefix over its element range. A letter has its opening above
// the patient block and a signature under its answers. Everything is in the first
// section, where the engine looks for the answers.
namespace AnswerSheetDefinition {

// The definition as JSON text, keys in the order reports/README.md writes them (to be
// laid out by scripts/format-reports).
QString json(const QList<const AnswerSheetProfile *> &profiles);

} // namespace AnswerSheetDefinition
