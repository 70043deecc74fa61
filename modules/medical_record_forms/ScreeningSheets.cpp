/*
 * Describes the patient-care manager's screening and the primary triage as constant profiles, each
 * built on the first call and shared by later ones. Both load under the same key, but they differ
 * in printer, form, element range, marks and date format.
 */
#include "modules/medical_record_forms/ScreeningSheets.h"

namespace {

const QString StatementPrinter = QStringLiteral("EMR-SuratPernyataanPenolakan");

} // namespace

namespace ScreeningSheets {

const AnswerSheetProfile &skriningMpp()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p;
        p.window = QStringLiteral("frmCetakEmrSkriningMpp");
        p.definition = QStringLiteral("crEmrSkriningMpp");
        p.title = QStringLiteral("SKRINING MANAJER PELAYANAN PASIEN");
        p.loadKey = StatementPrinter;
        p.printKey = StatementPrinter;
        p.forms = {143};
        p.elements = AnswerSheetProfile::ElementRange{10313, 102576, {10340}};
        p.checkboxTextboxMark = QStringLiteral("V");
        // Ten characters hold the date alone, so a time recorded with the answer is not printed.
        p.datetime = {10, QStringLiteral("dd-MM-yyyy"), false};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &triasePrimer()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p;
        p.window = QStringLiteral("frmCetakEmrTriasePrimer");
        p.definition = QStringLiteral("crEmrTriasePrimer");
        p.title = QStringLiteral("TRIASE PRIMER");
        p.loadKey = StatementPrinter;
        // Only the print key departs from the statement printer; the load key above stays shared.
        p.printKey = QStringLiteral("EMR-TriasePrimer");
        p.forms = {160};
        p.elements = AnswerSheetProfile::ElementRange{9000, 16843, {}};
        p.prefix = QStringLiteral("txt");
        p.checkboxMark = QStringLiteral("P");
        p.checkboxTextboxMark = QStringLiteral("V");
        // The triage keeps the time of day: 16 characters reach the minutes, as in 2024-12-01
        // 08:30.
        p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), false};
        return p;
    }();
    return profile;
}

} // namespace ScreeningSheets
