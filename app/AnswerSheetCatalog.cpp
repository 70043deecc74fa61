/*
 * Collects the addresses of the answer-sheet profiles into one list. Most come one by one from
 * functions that return a reference to a single profile; the clinical notes come as a ready list,
 * which is appended at the end. The definition generator walks the result and groups it by the
 * definition each profile names.
 */
#include "app/AnswerSheetCatalog.h"

#include "modules/e-rekammedis/AssessmentSheets.h"
#include "modules/e-rekammedis/ClinicalNoteSheets.h"
#include "modules/e-rekammedis/EmergencyAssessmentSheet.h"
#include "modules/e-rekammedis/frmCetakEmrHiv.h"
#include "modules/e-rekammedis/ScreeningSheets.h"

// The order matters where profiles share a definition: the generator keeps it within the group and
// compares the rest of the group with whichever profile stands first.
QList<const AnswerSheetProfile *> AnswerSheetCatalog()
{
    // The list holds addresses, not copies, so each function must return a profile that outlives
    // the list. The type is spelled out because a bare braced list cannot stand to the left of +.
    return QList<const AnswerSheetProfile *>{&frmCetakEmrHiv::sheet(),
                                             &ScreeningSheets::skriningMpp(),
                                             &ScreeningSheets::triasePrimer(),
                                             &AssessmentSheets::asesmenMedisRanap(),
                                             &AssessmentSheets::panssSingkatReal(),
                                             &AssessmentSheets::hppNst(),
                                             &AssessmentSheets::hppWisc(),
                                             &AssessmentSheets::keperawatanJiwaAnakRemajaRaJal(),
                                             &ScreeningSheets::skriningTB(),
                                             &ScreeningSheets::asesmenAwalPasienBeresiko(),
                                             &ScreeningSheets::asesmenMedisRaJal(),
                                             &AssessmentSheets::panssSingkat(),
                                             &AssessmentSheets::daftarMecta(),
                                             &AssessmentSheets::ctrs(),
                                             &AssessmentSheets::shj(),
                                             &AssessmentSheets::asesmenAwalKeperawatanGadar(),
                                             &AssessmentSheets::asesmenAwalKeperawatanInap(),
                                             &EmergencyAssessmentSheet::sheet()}
           + ClinicalNoteSheets::all();
}
