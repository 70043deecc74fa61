/*
 * Describes five answer sheets as data, each a profile that is built once and handed out by const
 * reference to its AnswerSheetOf window. sheetOf fills in the names and printer keys, then each
 * function adds its own forms, marks, date pattern and special places. Whatever a function does
 * not set keeps the default of AnswerSheetProfile, so a change of those defaults reaches these
 * sheets too.
 */
#include "modules/e-rekammedis/ScreeningSheets.h"

namespace {

const QString StatementPrinter = QStringLiteral("EMR-SuratPernyataanPenolakan");
const QString TriagePrinter = QStringLiteral("EMR-TriasePrimer");

// A sheet of the statement printer's load key, printed under `printKey`.
AnswerSheetProfile sheetOf(const char *window, const char *definition, const char *title,
                           const QString &printKey = StatementPrinter)
{
    AnswerSheetProfile p;
    // fromLatin1 reads each byte as one character, so a name or title with letters outside ASCII
    // would come out garbled from a UTF-8 source.
    p.window = QString::fromLatin1(window);
    p.definition = QString::fromLatin1(definition);
    p.title = QString::fromLatin1(title);
    // Fixed even when a caller names another printKey, so the sheets on TriagePrinter load under
    // one key and print under another.
    p.loadKey = StatementPrinter;
    p.printKey = printKey;
    return p;
}

// A "datetime" element whose whole value goes to a date object and a time object of the sheet.
AnswerSheetProfile::MomentElement dateAndTimeOf(qint64 element, const char *dateObject, const char *timeObject)
{
    // For element 15224, TglSkrining takes the date and JamSkrining the time of the same answer.
    AnswerSheetProfile::MomentElement moment;
    moment.element = element;
    moment.type = QStringLiteral("datetime");
    moment.dateObject = QString::fromLatin1(dateObject);
    moment.timeObject = QString::fromLatin1(timeObject);
    return moment;
}

} // namespace

namespace ScreeningSheets {

const AnswerSheetProfile &skriningMpp()
{
    // The lambda runs at the first call only, and the static profile lives until the program ends,
    // so a window may keep the reference. The other sheets here are built the same way.
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p =
            sheetOf("frmCetakEmrSkriningMpp", "crEmrSkriningMpp", "SKRINING MANAJER PELAYANAN PASIEN");
        p.forms = {143};
        p.elements = AnswerSheetProfile::ElementRange{10313, 102576, {10340}};
        p.checkboxTextboxMark = QStringLiteral("V");
        // In these profiles 10 goes with the date-only pattern and 16 with the one that adds
        // HH:mm, so change number and pattern as a pair.
        p.datetime = {10, QStringLiteral("dd-MM-yyyy"), false};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &triasePrimer()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = sheetOf("frmCetakEmrTriasePrimer", "crEmrTriasePrimer", "TRIASE PRIMER", TriagePrinter);
        p.forms = {160};
        p.elements = AnswerSheetProfile::ElementRange{9000, 16843, {}};
        p.prefix = QStringLiteral("txt");
        p.checkboxMark = QStringLiteral("P");
        p.checkboxTextboxMark = QStringLiteral("V");
        p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), false};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &skriningTB()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = sheetOf("frmCetakEmrSkriningTB", "crEmrSkriningTB", "SKRINING TUBERKULOSIS");
        p.forms = {225};
        // The range ends exactly at 102505, the element that momentElements uses for the
        // validation date and time, so keep the two in step.
        p.elements = AnswerSheetProfile::ElementRange{15198, 102505, {}};
        p.checkboxTextboxMark = QStringLiteral("V");
        p.datetime = {10, QStringLiteral("dd-MM-yyyy"), false};
        p.momentElements = {dateAndTimeOf(15224, "TglSkrining", "JamSkrining"),
                            dateAndTimeOf(102505, "TglValidasi", "JamValidasi")};
        // The same four object names as in momentElements, each paired with a text; a renamed
        // object has to change in both lists.
        p.fixedObjects = {{QStringLiteral("TglSkrining"), QStringLiteral("Tanggal skrining")},
                          {QStringLiteral("JamSkrining"), QStringLiteral("Jam skrining")},
                          {QStringLiteral("TglValidasi"), QStringLiteral("Tanggal validasi")},
                          {QStringLiteral("JamValidasi"), QStringLiteral("Jam validasi")}};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &asesmenAwalPasienBeresiko()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p = sheetOf("frmCetakEmrAssAwalPasienBeresiko", "crEmrAssAwalPasienBeresiko",
                                       "ASESMEN AWAL PASIEN BERISIKO", TriagePrinter);
        // Replaces whatever header fields a new profile starts with by an empty value.
        p.headerFields = {};
        // Five forms share this sheet, and it is the one profile here that sets no element range;
        // its answers are keyed by Nourut instead.
        p.forms = {122, 123, 124, 125, 126};
        p.prefix = QStringLiteral("Txt");
        p.keyColumn = AnswerSheetProfile::KeyColumn::Nourut;
        p.checkboxWhen = AnswerSheetProfile::MarkCondition::ValueIsOneNumber;
        p.checkboxTextboxMark = QStringLiteral("V");
        p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), false};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &asesmenMedisRaJal()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p =
            sheetOf("frmCetakEmrAsesmenMedisRaJal", "crEmrAsesmenMedisRaJal", "ASESMEN MEDIS RAWAT JALAN");
        p.forms = {227};
        p.elements = AnswerSheetProfile::ElementRange{15247, 15336, {}};
        p.prefix = QStringLiteral("txt");
        // Not the same condition as ValueIsOneNumber in asesmenAwalPasienBeresiko: the two are
        // separate enum values, so do not swap them when copying a profile.
        p.checkboxWhen = AnswerSheetProfile::MarkCondition::OnlyWhenValueIsOneNumber;
        p.checkboxTextboxMark = QStringLiteral("V");
        p.datetime = {10, QStringLiteral("dd-MM-yyyy"), false};
        // Only the types it knows write: "textbox" as a text, any other type nothing.
        p.extraTypes = {{QStringLiteral("textbox"), QStringLiteral("text")}};
        p.otherTypesWrite = false;
        // Element 15250 lies inside the range 15247 to 15336, and its two objects appear again in
        // fixedObjects, where the names must stay equal.
        p.momentElements = {dateAndTimeOf(15250, "TglAsesmen", "JamAsesmen")};
        p.fixedObjects = {{QStringLiteral("TglAsesmen"), QStringLiteral("Tanggal asesmen")},
                          {QStringLiteral("JamAsesmen"), QStringLiteral("Jam asesmen")}};
        return p;
    }();
    return profile;
}

} // namespace ScreeningSheets
