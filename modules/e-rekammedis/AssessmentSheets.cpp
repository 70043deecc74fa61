/*
 * Builds the print settings of eleven assessment sheets as constant AnswerSheetProfile objects;
 * nothing is read or printed here. The settings are layered: statementSheet fills a base, three
 * other helpers start from it and change a few fields, and each accessor makes the last changes
 * for its own sheet. A later assignment wins, so the order of those layers decides the result.
 * Each accessor keeps its profile in a function-local static, built on the first call and returned
 * by reference on later ones. The header turns the accessors into window classes.
 */
#include "modules/e-rekammedis/AssessmentSheets.h"

namespace {

// A sheet of one form and element range on the statement printer, ticked text boxes
// marked "V".
AnswerSheetProfile statementSheet(const char *window, const char *definition, const char *title, int form,
                                  AnswerSheetProfile::ElementRange elements)
{
    AnswerSheetProfile p;
    p.window = QString::fromLatin1(window);
    p.definition = QString::fromLatin1(definition);
    p.title = QString::fromLatin1(title);
    p.loadKey = QStringLiteral("EMR-SuratPernyataanPenolakan");
    // Copies the key as it stands now, so a caller that changes loadKey later must change printKey
    // as well.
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
    AnswerSheetProfile p = statementSheet(window, definition, title, form, elements);
    p.prefix = QStringLiteral("text");
    // Replaces the whole date rule: the first 10 characters of a value like "2024-03-05 14:20:00"
    // are "2024-03-05", which leaves no time for the pattern to show.
    p.datetime = {10, QStringLiteral("dd-MM-yyyy"), false};
    return p;
}

// The sheets of the form the request names, their objects named by order number, a ticked
// box marked "P" only for the value "1".
AnswerSheetProfile orderNumberSheet(const char *window, const char *definition, const char *title, const char *prefix)
{
    // The form 0 and the empty range only satisfy the base helper's parameters; the next two
    // statements take both out again. Without them the profile would hold a form numbered 0 and an
    // empty range instead of no restriction of its own.
    AnswerSheetProfile p = statementSheet(window, definition, title, 0, {});
    p.forms = {};
    p.elements.reset();
    p.prefix = QString::fromLatin1(prefix);
    p.keyColumn = AnswerSheetProfile::KeyColumn::Nourut;
    return p;
}

// The initial nursing assessments: objects "txt" by element id.
AnswerSheetProfile nursingSheet(const char *window, const char *definition, const char *title, int form)
{
    // Here the form is real and stays; only the range is dropped, so the form number limits the
    // answers unless the accessor sets a range again.
    AnswerSheetProfile p = statementSheet(window, definition, title, form, {});
    p.elements.reset();
    p.prefix = QStringLiteral("txt");
    return p;
}

} // namespace

namespace AssessmentSheets {

const AnswerSheetProfile &asesmenMedisRanap()
{
    // The lambda runs once, when the static is first initialised, which C++ guarantees even with
    // concurrent first calls. It lets the profile be adjusted field by field and still end up
    // const.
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
        // Sixteen characters reach the minute: "2024-03-05 14:20:00" is cut to "2024-03-05 14:20",
        // which the HH:mm in the pattern needs. The false keeps Null from being skipped, as on the
        // psychology sheets.
        p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), false};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &hppNst()
{
    // The helper's result needs no change, so there is no lambda. The range starts one past the
    // WISC sheet's last element, 101012, so the two sheets have no element in common.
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
        // Only the plain checkbox gets "P"; a ticked box with a text keeps the "V" set by
        // statementSheet.
        p.checkboxMark = QStringLiteral("P");
        // Changes the pattern alone and leaves the other members of the time rule at their
        // defaults.
        p.time.pattern = QStringLiteral("HH:mm:ss");
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &panssSingkat()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = orderNumberSheet("frmCetakPanssSingkat", "crEmrAsesmenPanssSingkat",
                                                "PENILAIAN PANSS SINGKAT", "Text");
        // The helper sets neither the mark nor its condition, so both are given here.
        p.checkboxMark = QStringLiteral("P");
        p.checkboxWhen = AnswerSheetProfile::MarkCondition::OnlyWhenValueIsOneText;
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &daftarMecta()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = orderNumberSheet("frmCetakEmrDaftarMecta", "crEmrDaftarMecta", "DAFTAR MECTA", "text");
        // Empties the header field list, so this sheet asks for no header fields at all.
        p.headerFields = {};
        p.elementFlag = AnswerSheetProfile::ElementFlag::KodeexternalIsOne;
        p.checkboxMark = QStringLiteral("P");
        // Overrides the "V" that came from statementSheet, so both kinds of ticked box carry the
        // same mark here.
        p.checkboxTextboxMark = QStringLiteral("P");
        p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), false};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &ctrs()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = statementSheet("frmCetakEmrCTRS", "crEmrCTRS", "ASESMEN CTRS", 132, {4265, 4283, {}});
        p.checkboxMark = QStringLiteral("P");
        p.checkboxWhen = AnswerSheetProfile::MarkCondition::OnlyWhenValueIsOneText;
        // The conclusion has its own place, and keeps its row among the answers.
        p.specialElements = {{4265, QStringLiteral("writeAlsoInto"), QStringLiteral("Text83"),
                              AnswerSheetProfile::KeyColumn::Emrdfk, {QStringLiteral("combobox")}, {}}};
        // The object name must stay equal to the target of the special element above; element 4265
        // is written there and is also the first element of the sheet's range.
        p.fixedObjects = {{QStringLiteral("Text83"), QStringLiteral("Kesimpulan")}};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &shj()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = statementSheet("frmCetakEmrSHJ", "crEmrSHJ", "LEMBAR SHJ", 323, {100076, 100133, {}});
        // Names the objects by order number although the form and range are fixed, unlike the
        // sheets from orderNumberSheet, which have neither.
        p.keyColumn = AnswerSheetProfile::KeyColumn::Nourut;
        p.checkboxMark = QStringLiteral("P");
        p.checkboxWhen = AnswerSheetProfile::MarkCondition::OnlyWhenValueIsOneText;
        // The true skips a Null date, where panssSingkatReal uses the same length and pattern with
        // false.
        p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), true};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &asesmenAwalKeperawatanGadar()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p =
            nursingSheet("frmCetakEmrAsesmenAwalKeperawatanGadar", "crEmrAsesmenAwalKeperawatanGadar",
                         "ASESMEN AWAL KEPERAWATAN GAWAT DARURAT", 149);
        // Every answered element of the form, disabled ones too.
        p.enabledElementsOnly = false;
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &asesmenAwalKeperawatanInap()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = nursingSheet("frmCetakEmrAsesmenAwalKeperawatanInap", "crEmrAsesmenAwalKeperawatanInap",
                                            "ASESMEN AWAL KEPERAWATAN RAWAT INAP", 174);
        // Puts back a range after nursingSheet has removed it, so it has to follow that call.
        p.elements = AnswerSheetProfile::ElementRange{6004, 108797, {}};
        // The 174 belongs to the enumerator's name and is not derived from the form number passed
        // above; changing the form does not change this filter.
        p.elementFlag = AnswerSheetProfile::ElementFlag::StyleIs174;
        p.checkboxMark = QStringLiteral("P");
        p.checkboxWhen = AnswerSheetProfile::MarkCondition::OnlyWhenValueIsOneText;
        return p;
    }();
    return profile;
}

} // namespace AssessmentSheets
