#pragma once

#include "modules/answer_sheets/AnswerSheetWindow.h"

// The profile rows of the ward medical assessment, psychiatric rating, psychiatric nursing
// and initial nursing assessment sheets.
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
// The short PANSS by order number and the Mecta list (its flagged elements): the form the
// request names.
const AnswerSheetProfile &panssSingkat();
const AnswerSheetProfile &daftarMecta();
// The CTRS (form 132) and SHJ (form 323, by order number) sheets.
const AnswerSheetProfile &ctrs();
const AnswerSheetProfile &shj();
// The nurses' initial assessment in the emergency department (form 149) and on the ward (174).
const AnswerSheetProfile &asesmenAwalKeperawatanGadar();
const AnswerSheetProfile &asesmenAwalKeperawatanInap();

} // namespace AssessmentSheets

using frmCetakEmrAsesmenMedisRanap = AnswerSheetOf<&AssessmentSheets::asesmenMedisRanap>;
using frmCetakAsesmenPanssSingkatReal = AnswerSheetOf<&AssessmentSheets::panssSingkatReal>;
using frmCetakEmrHPPNst = AnswerSheetOf<&AssessmentSheets::hppNst>;
using frmCetakEmrHPPwisc = AnswerSheetOf<&AssessmentSheets::hppWisc>;
using frmCetakEmrAsesmenKeperawatanJiwaARRaJal = AnswerSheetOf<&AssessmentSheets::keperawatanJiwaAnakRemajaRaJal>;
using frmCetakPanssSingkat = AnswerSheetOfFormLast<&AssessmentSheets::panssSingkat>;
using frmCetakEmrDaftarMecta = AnswerSheetOfFormLast<&AssessmentSheets::daftarMecta>;
using frmCetakEmrCTRS = AnswerSheetOf<&AssessmentSheets::ctrs>;
using frmCetakEmrSHJ = AnswerSheetOf<&AssessmentSheets::shj>;
using frmCetakEmrAsesmenAwalKeperawatanGadar = AnswerSheetOf<&AssessmentSheets::asesmenAwalKeperawatanGadar>;
using frmCetakEmrAsesmenAwalKeperawatanInap = AnswerSheetOf<&AssessmentSheets::asesmenAwalKeperawatanInap>;
