#pragma once

#include "modules/answer_sheets/AnswerSheetWindow.h"

// The profile rows of the screening and triage answer sheets.
namespace ScreeningSheets {

// The patient-care manager's screening: the answers of form 143 of one document.
const AnswerSheetProfile &skriningMpp();
// The primary triage: the answers of form 160 of one document, on the triage printer.
const AnswerSheetProfile &triasePrimer();

} // namespace ScreeningSheets

using frmCetakEmrSkriningMpp = AnswerSheetOf<&ScreeningSheets::skriningMpp>;
using frmCetakEmrTriasePrimer = AnswerSheetOf<&ScreeningSheets::triasePrimer>;
