#pragma once

#include "modules/answer_sheets/AnswerSheetWindow.h"

// The doctor's assessment in the emergency department: the answers of forms 146 and 160.
// Its element table writes 47 elements into objects of their own whatever their type (a
// text, a mark shown only for the value 1, a mark with a text, or a date and a time); the
// elements from 4824 to 4858 are written by type, every other answer is passed over.
namespace EmergencyAssessmentSheet {

const AnswerSheetProfile &sheet();

} // namespace EmergencyAssessmentSheet

using frmCetakEmrAsesmenMedisGadar = AnswerSheetOf<&EmergencyAssessmentSheet::sheet>;
