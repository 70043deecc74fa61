/*
 * Describes five answer sheets as data: which form and element range each one reads, and how its
 * answers are written. The profiles are built in layers, where statementSheet() sets the common
 * values, psychologySheet() changes some of them, and a sheet's own function changes what is left.
 * Each function builds its profile on the first call and then returns the same constant object.
 */
#include "modules/medical_record_forms/AssessmentSheets.h"

namespace {

// A sheet of one form and element range on the statement printer, ticked text boxes
// marked "V".
AnswerSheetProfile statementSheet(const char *window, const char *definition, const char *title, int form,
                                  AnswerSheetProfile::ElementRange elements)
{
    // Fields not assigned here keep the defaults of AnswerSheetProfile, so a change to those
    // defaults reaches the sheets built on this function.
    AnswerSheetProfile p;
    p.window = QString::fromLatin1(window);
    p.definition = QString::fromLatin1(definition);
    p.title = QString::fromLatin1(title);
    p.loadKey = QStringLiteral("EMR-SuratPernyataanPenolakan");
    // Loading and printing share one key; a sheet that needs another printer has to replace
    // printKey after this call.
    p.printKey = p.loadKey;
    p.forms = {form};
    p.elements = elements;
    p.checkboxTextboxMark = QStringLiteral("V");
    return p;
}

// The psychological examination and psychiatric nursing sheets: objects "text", dates of
// the first 10 characters, Null not skipped.
AnswerSheetProfile psychologySheet(const char *window, const char *definition, const char *title, int form,
                                   AnswerSheetProfile::ElementRange elements)
{
    // The base comes first because the lines below overwrite parts of it; the mark "V" for text
    // boxes stays.
    AnswerSheetProfile p = statementSheet(window, definition, title, form, elements);
    p.prefix = QStringLiteral("text");
    // An answer of 2024-12-01 08:30 is cut to 2024-12-01 and printed as 01-12-2024.
    p.datetime = {10, QStringLiteral("dd-MM-yyyy"), false};
    return p;
}

} // namespace

namespace AssessmentSheets {

const AnswerSheetProfile &asesmenMedisRanap()
{
    // The lambda runs once, which lets the profile be filled step by step and still be const
    // afterwards.
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = statementSheet("frmCetakEmrAsesmenMedisRanap", "crEmrAsesmenMedisRanap",
                                              "ASESMEN MEDIS RAWAT INAP", 113, {2917, 7038, {2967}});
        // A "date" element writes as a "datetime" one, Null skipped.
        p.extraTypes = {{QStringLiteral("date"), QStringLiteral("date")}};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &panssSingkatReal()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = statementSheet("frmCetakAsesmenPanssSingkatReal", "crEmrAsesmenPanssSingkatReal",
                                              "ASESMEN PANSS SINGKAT", 142, {10100, 300002, {}});
        p.prefix = QStringLiteral("text");
        p.checkboxMark = QStringLiteral("P");
        // Sixteen characters keep the minutes: 2024-12-01 08:30:00 is cut to 2024-12-01 08:30 and
        // printed as 01-12-2024 08:30. Cutting at 10 would leave no time for the HH:mm part.
        p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), false};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &hppNst()
{
    // The NST and WISC sheets differ only in names, form and range, so the shared psychology
    // values are used unchanged.
    static const AnswerSheetProfile profile = psychologySheet(
        "frmCetakEmrHPPNst", "crEmrHPPNst", "HASIL PEMERIKSAAN PSIKOLOGI NST", 327, {101013, 101109, {}});
    return profile;
}

const AnswerSheetProfile &hppWisc()
{
    static const AnswerSheetProfile profile = psychologySheet(
        "frmCetakEmrHPPwisc", "crEmrHPPwisc", "HASIL PEMERIKSAAN PSIKOLOGI WISC", 326, {101002, 101012, {}});
    return profile;
}

const AnswerSheetProfile &keperawatanJiwaAnakRemajaRaJal()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = psychologySheet("frmCetakEmrAsesmenKeperawatanJiwaARRaJal",
                                               "crEmrAsesmenKeperawatanJiwaARRaJal",
                                               "ASESMEN KEPERAWATAN JIWA ANAK DAN REMAJA RAWAT JALAN", 201,
                                               {14360, 16731, {15247}});
        // Answers of disabled elements print too, but only elements whose satuan is 1.
        p.enabledElementsOnly = false;
        p.elementFlag = AnswerSheetProfile::ElementFlag::SatuanIsOne;
        p.checkboxMark = QStringLiteral("P");
        // Only the pattern is replaced, so the other settings of time keep their defaults, whereas
        // datetime is assigned as a whole in the base.
        p.time.pattern = QStringLiteral("HH:mm:ss");
        return p;
    }();
    return profile;
}

} // namespace AssessmentSheets
