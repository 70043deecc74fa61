/*
 * Declares the accessors of the clinical note profiles and binds each one to a window class. The
 * accessor's address is the template argument, so every alias is a distinct type although the code
 * behind a shape is shared. Choose the shape by how the print member receives the form: sheets
 * that fix no form of their own use AnswerSheetOfFormLast or AnswerSheetOfFormThird.
 */
#pragma once

#include "modules/answer_sheets/AnswerSheetWindow.h"

// The answer sheets of the clinical notes and charts: one profile each, and one window
// class each on the shape of print member its endpoint key calls.
namespace ClinicalNoteSheets {

// Limited to form 300; cpptNew below fixes no form.
const AnswerSheetProfile &cppt();
const AnswerSheetProfile &cpptNew();
const AnswerSheetProfile &admissionRequest();
// Prints form 244, as do dayCare and educationNeeds, each with its own naming and marks.
const AnswerSheetProfile &progressHistory();
const AnswerSheetProfile &dayCare();
// Reads form 130 but fills the same definition as dayCare.
const AnswerSheetProfile &totalCare();
const AnswerSheetProfile &educationNeeds();
const AnswerSheetProfile &vitalSignChart();
// Named by order number, with the conclusion in a place of its own, like restraint, formB and
// radiologyResult.
const AnswerSheetProfile &physicalObservation();
const AnswerSheetProfile &restraint();
const AnswerSheetProfile &cpk();
const AnswerSheetProfile &formA();
const AnswerSheetProfile &formANew();
const AnswerSheetProfile &formB();
const AnswerSheetProfile &doctorHandover();
const AnswerSheetProfile &radiologyResult();
// Prints a single element, 102506 of form 373, without header fields.
const AnswerSheetProfile &radiologyResultBlank();
const AnswerSheetProfile &transfer();

// Every profile above, in this order.
QList<const AnswerSheetProfile *> all();

} // namespace ClinicalNoteSheets

using frmCetakEmrCppt = AnswerSheetOf<&ClinicalNoteSheets::cppt>;
using frmCetakEmrCpptNew = AnswerSheetOfFormThird<&ClinicalNoteSheets::cpptNew>;
using frmCetakSuratPermintaanRawatInap = AnswerSheetOf<&ClinicalNoteSheets::admissionRequest>;
using frmCetakEmrRiwayatPerkembangan = AnswerSheetOf<&ClinicalNoteSheets::progressHistory>;
using frmCetakEmrPemeriksaanDayCare = AnswerSheetOf<&ClinicalNoteSheets::dayCare>;
using frmCetakEmrTotalcare = AnswerSheetOf<&ClinicalNoteSheets::totalCare>;
using frmCetakEmrKebutuhanEdukasi = AnswerSheetOfUnreadThird<&ClinicalNoteSheets::educationNeeds>;
using frmCetakEmrGrafikTandaVital = AnswerSheetOf<&ClinicalNoteSheets::vitalSignChart>;
using frmCetakEmrObservasiFisik = AnswerSheetOfFormLast<&ClinicalNoteSheets::physicalObservation>;
using frmCetakEmrRestrain = AnswerSheetOfFormLast<&ClinicalNoteSheets::restraint>;
using frmCetakEmrCPK = AnswerSheetOf<&ClinicalNoteSheets::cpk>;
using frmCetakEmrForma = AnswerSheetOf<&ClinicalNoteSheets::formA>;
using frmCetakEmrFormaNew = AnswerSheetOf<&ClinicalNoteSheets::formANew>;
using frmCetakEmrFormb = AnswerSheetOfFormLast<&ClinicalNoteSheets::formB>;
using frmCetakEmrBeritaAlihDpjp = AnswerSheetOf<&ClinicalNoteSheets::doctorHandover>;
using frmCetakEmrHasilRad = AnswerSheetOfFormLast<&ClinicalNoteSheets::radiologyResult>;
using frmCetakEmrHasilRadkosong = AnswerSheetOf<&ClinicalNoteSheets::radiologyResultBlank>;
using frmCetakEmrFormulirTransfer = AnswerSheetOfFormLast<&ClinicalNoteSheets::transfer>;
