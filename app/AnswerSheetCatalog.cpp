#include "app/AnswerSheetCatalog.h"

#include "modules/e-rekammedis/ClinicalNoteSheets.h"
#include "modules/medical_record_forms/AssessmentSheets.h"
#include "modules/medical_record_forms/EmergencyAssessmentSheet.h"
#include "modules/medical_record_forms/ScreeningSheets.h"
#include "modules/medical_record_forms/frmCetakEmrHiv.h"

QList<const AnswerSheetProfile *> AnswerSheetCatalog()
{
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
