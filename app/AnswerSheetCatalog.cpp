#include "app/AnswerSheetCatalog.h"

#include "modules/medical_record_forms/frmCetakEmrHiv.h"

QList<const AnswerSheetProfile *> AnswerSheetCatalog()
{
    return {&frmCetakEmrHiv::sheet()};
}
