#pragma once

#include "modules/answer_sheets/AnswerSheetWindow.h"

// The profile rows of the ward medical assessment, psychiatric rating and psychiatric
// nursing sheets that need nothing beyond their profile.
namespace AssessmentSheets {

// The doctor's assessment of a patient admitted to a ward: form 113.
const AnswerSheetProfile &asesmenMedisRanap();
// The short PANSS rating: form 142.
const AnswerSheetProfile &panssSingkatReal();
// The psychological examination results, NST (form 327) and WISC (form 326).
const AnswerSheetProfile &hppNst();
const AnswerSheetProfile &hppWisc();
// The psychiatric nursing assessment of children and adolescents in outpatient care: form 201.
const AnswerSheetProfile &keperawatanJiwaAnakRemajaRaJal();

} // namespace AssessmentSheets

using frmCetakEmrAsesmenMedisRanap = AnswerSheetOf<&AssessmentSheets::asesmenMedisRanap>;
using frmCetakAsesmenPanssSingkatReal = AnswerSheetOf<&AssessmentSheets::panssSingkatReal>;
using frmCetakEmrHPPNst = AnswerSheetOf<&AssessmentSheets::hppNst>;
using frmCetakEmrHPPwisc = AnswerSheetOf<&AssessmentSheets::hppWisc>;
using frmCetakEmrAsesmenKeperawatanJiwaARRaJal = AnswerSheetOf<&AssessmentSheets::keperawatanJiwaAnakRemajaRaJal>;
