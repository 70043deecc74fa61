#pragma once

#include "modules/answer_sheets/AnswerSheetWindow.h"

// The profile rows of the screening and triage answer sheets, and of the clinic's medical
// assessment, whose date and time stand apart as the tuberculosis screening's do.
namespace ScreeningSheets {

// The patient-care manager's screening: the answers of form 143 of one document.
const AnswerSheetProfile &skriningMpp();
// The primary triage: the answers of form 160 of one document, on the triage printer.
const AnswerSheetProfile &triasePrimer();
// The tuberculosis screening: form 225, two dates with their times in places of their own.
const AnswerSheetProfile &skriningTB();
// The initial assessment of a patient at risk: forms 122 to 126 on one sheet, by order number.
const AnswerSheetProfile &asesmenAwalPasienBeresiko();
// The doctor's assessment in an outpatient clinic: form 227, only the types it knows.
const AnswerSheetProfile &asesmenMedisRaJal();

} // namespace ScreeningSheets

using frmCetakEmrSkriningMpp = AnswerSheetOf<&ScreeningSheets::skriningMpp>;
using frmCetakEmrTriasePrimer = AnswerSheetOf<&ScreeningSheets::triasePrimer>;
using frmCetakEmrSkriningTB = AnswerSheetOf<&ScreeningSheets::skriningTB>;
using frmCetakEmrAssAwalPasienBeresiko = AnswerSheetOf<&ScreeningSheets::asesmenAwalPasienBeresiko>;
using frmCetakEmrAsesmenMedisRaJal = AnswerSheetOf<&ScreeningSheets::asesmenMedisRaJal>;
