/*
 * Builds the print settings of eighteen clinical note and chart sheets, each a constant profile
 * created on the first call of its accessor. The helper sheet() fills the shared base;
 * progressNotes, form244 and byOrderNumber add what a group of sheets has in common, and the
 * accessor then overrides single fields. Since later assignments win, overrides must follow the
 * helper call. The finished profiles are handed out by reference, to the window classes named in
 * the header and as a list through all().
 */
#include "modules/e-rekammedis/ClinicalNoteSheets.h"

namespace ClinicalNoteSheets {

namespace {

using Profile = AnswerSheetProfile;
using Key = Profile::KeyColumn;
using When = Profile::MarkCondition;

// These strings are constructed during program start-up and copied by sheet() on an accessor's
// first call. An accessor must therefore not be called from another source file's static
// initialiser, which may run before them.
const QString Penolakan = QStringLiteral("EMR-SuratPernyataanPenolakan");
// Serves only as a print key, for educationNeeds and transfer; their load key remains the shared
// one.
const QString TriasePrimer = QStringLiteral("EMR-TriasePrimer");

// What most of these sheets share: one printer key, the "V" of a ticked box with a text,
// and a date with its time to the minute.
Profile sheet(const char *window, const char *definition, const char *title)
{
    Profile p;
    p.window = QString::fromLatin1(window);
    p.definition = QString::fromLatin1(definition);
    // The title is decoded as UTF-8, so it may hold characters outside Latin-1; the window and
    // definition names may not.
    p.title = QString::fromUtf8(title);
    p.loadKey = Penolakan;
    p.printKey = Penolakan;
    p.checkboxTextboxMark = QStringLiteral("V");
    // Sixteen characters keep the minute: "2024-03-05 14:20:00" is cut to "2024-03-05 14:20". The
    // last member skips a Null value.
    p.datetime = {16, QStringLiteral("dd-MM-yyyy HH:mm"), true};
    return p;
}

// The default of 10 covers just the date part, as in "2024-03-05". A sheet assigns the result over
// the minute rule it got from sheet().
Profile::DatetimeRule dateOnly(int length = 10)
{
    return {length, QStringLiteral("dd-MM-yyyy"), true};
}

Profile::ElementRange range(qint64 from, qint64 to)
{
    return {from, to, {}};
}

// The conclusion's combobox has its own place on the sheets named by order number.
void conclusionApart(Profile &p)
{
    // Assigns both lists instead of appending, so anything a sheet put in them before this call is
    // lost; add further entries afterwards. The entry names its own key column, so 4265 is matched
    // as an element id even though the calling sheets use order numbers.
    p.specialElements = {{4265, QStringLiteral("writeInto"), QStringLiteral("Text83"), Key::Emrdfk,
                          {QStringLiteral("combobox")}, {}}};
    p.fixedObjects = {{QStringLiteral("Text83"), QStringLiteral("Kesimpulan")}};
}

// Sets no form and no range; cppt adds both, cpptNew neither. The extra types make the numbered
// variants follow the rule of a basic type, for example "combobox2" that of "label".
Profile progressNotes(const char *window, const char *definition)
{
    Profile p = sheet(window, definition, "CATATAN PERKEMBANGAN PASIEN TERINTEGRASI");
    p.keyColumn = Key::Nourut;
    p.extraTypes = {{QStringLiteral("combobox2"), QStringLiteral("label")},
                    {QStringLiteral("combobox3"), QStringLiteral("label")},
                    {QStringLiteral("datetime2"), QStringLiteral("date")}};
    return p;
}

// Form 244, whose answers three sheets print, each in its own way.
Profile form244(const char *window, const char *definition, const char *title)
{
    // A change to the form or range here reaches progressHistory, dayCare and educationNeeds
    // together.
    Profile p = sheet(window, definition, title);
    p.forms = {244};
    p.elements = range(80161, 80577);
    return p;
}

Profile byOrderNumber(const char *window, const char *definition, const char *title)
{
    // Sets no form and no range. The five sheets built on this helper all use the window shape
    // AnswerSheetOfFormLast, where the request names the form.
    Profile p = sheet(window, definition, title);
    p.keyColumn = Key::Nourut;
    return p;
}

} // namespace

const AnswerSheetProfile &cppt()
{
    static const Profile profile = [] {
        Profile p = progressNotes("frmCetakEmrCppt", "crEmrCppt");
        p.forms = {300};
        p.elements = range(79728, 200043);
        p.elementFlag = Profile::ElementFlag::CaptionIsOne;
        // Objects are named by order number here, so this setting covers the answers that have
        // none.
        p.unnumberedWritesPrefix = true;
        p.fixedObjects = {{QStringLiteral("Text"), QStringLiteral("Catatan")}};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &cpptNew()
{
    static const Profile profile = [] {
        Profile p = progressNotes("frmCetakEmrCpptNew", "crEmrCpptNew");
        // Takes the opposite way to cppt: with no form, range or flag fixed, this sheet limits
        // itself to elements that carry a number.
        p.numberedElementsOnly = true;
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &admissionRequest()
{
    static const Profile profile = [] {
        Profile p = sheet("frmCetakSuratPermintaanRawatInap", "crSuratPermintaanRawatInap", "SURAT PERMINTAAN RAWAT INAP");
        // Replaces the print key only; the load key stays the one from sheet().
        p.printKey = QStringLiteral("EMR-SuratPermintaanRi");
        p.forms = {224};
        p.formOf = Profile::FormOf::Both;
        p.enabledElementsOnly = false;
        p.order = Profile::Order::OrderNumber;
        p.prefix = QStringLiteral("tx");
        p.keyColumn = Key::Nourut;
        p.checkboxMark = QStringLiteral("P");
        p.checkboxWhen = When::OnlyWhenValueIsOneText;
        // Ordinary dates lose their time on the letter. The moment of admission has a special
        // element of its own below, keyed by order number 13.
        p.datetime = dateOnly();
        // The letter's own places: the moment of admission and its mark.
        p.specialElements = {
            {13, QStringLiteral("momentInto"), QStringLiteral("txTglJamMasuk"), Key::Nourut, {},
             {QStringLiteral("checkbox"), QStringLiteral("combobox")}},
            {12, QStringLiteral("markInto"), QStringLiteral("txTandaSegera"), Key::Nourut, {},
             {QStringLiteral("checkbox"), QStringLiteral("combobox"), QStringLiteral("datetime")}},
        };
        // Only these types have rules of their own on the letter.
        p.extraTypes = {{QStringLiteral("time"), QStringLiteral("text")},
                        {QStringLiteral("checkboxtextbox"), QStringLiteral("text")}};
        // These names repeat the targets of the special elements for order numbers 13 and 12, and
        // have to change together with them.
        p.fixedObjects = {{QStringLiteral("txTglJamMasuk"), QStringLiteral("Tanggal dan jam masuk")},
                          {QStringLiteral("txTandaSegera"), QStringLiteral("Rawat segera")}};
        p.layout = Profile::Layout::Letter;
        p.opening = QStringLiteral("Kepada Yth. Kepala Ruang Rawat Inap\n"
                                   "Dengan hormat, mohon dapat dirawat inap pasien berikut:");
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &progressHistory()
{
    static const Profile profile = [] {
        Profile p = form244("frmCetakEmrRiwayatPerkembangan", "crEmrTotalcare", "RIWAYAT PERKEMBANGAN PASIEN");
        p.prefix = QStringLiteral("text");
        return p;
    }();
    return profile;
}

// The day-care and total-care sheets fill one definition, each with its own names.
const char *const CareSheetTitle = "LEMBAR PEMERIKSAAN DAY CARE / TOTAL CARE";

const AnswerSheetProfile &dayCare()
{
    static const Profile profile = [] {
        Profile p = form244("frmCetakEmrPemeriksaanDayCare", "crEmrRiwayatPerkembangan", CareSheetTitle);
        // Reads the same answers as progressHistory but keeps the default object prefix and sets
        // its own mark and date rule.
        p.checkboxMark = QStringLiteral("P");
        p.datetime = dateOnly();
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &totalCare()
{
    static const Profile profile = [] {
        // Starts from sheet() and not from form244, because the answers come from form 130; with
        // dayCare it shares only the title and the definition.
        Profile p = sheet("frmCetakEmrTotalcare", "crEmrRiwayatPerkembangan", CareSheetTitle);
        p.forms = {130};
        p.elements = range(3409, 300001);
        p.prefix = QStringLiteral("text");
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &educationNeeds()
{
    static const Profile profile = [] {
        Profile p = form244("frmCetakEmrKebutuhanEdukasi", "crEmrKebutuhanEdukasi",
                            "KEBUTUHAN EDUKASI PASIEN DAN KELUARGA");
        p.printKey = TriasePrimer;
        p.prefix = QStringLiteral("Txt");
        p.keyColumn = Key::Nourut;
        // Tests the value as a number, where restraint, formANew and admissionRequest compare it
        // as text.
        p.checkboxWhen = When::ValueIsOneNumber;
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &vitalSignChart()
{
    static const Profile profile = [] {
        Profile p = sheet("frmCetakEmrGrafikTandaVital", "crEmrGrafikTandaVital", "GRAFIK TANDA VITAL");
        // No element range is given, so form 188 as a whole supplies the answers, disabled
        // elements included.
        p.forms = {188};
        p.enabledElementsOnly = false;
        p.prefix = QStringLiteral("txt");
        p.datetime = dateOnly();
        p.extraTypes = {{QStringLiteral("date"), QStringLiteral("date")}};
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &physicalObservation()
{
    static const Profile profile = [] {
        Profile p = byOrderNumber("frmCetakEmrObservasiFisik", "crEmrObservasiFisik", "LEMBAR OBSERVASI FISIK");
        conclusionApart(p);
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &restraint()
{
    static const Profile profile = [] {
        Profile p = byOrderNumber("frmCetakEmrRestrain", "crEmrRestrain", "LEMBAR OBSERVASI PASIEN RESTRAIN");
        p.checkboxMark = QStringLiteral("P");
        p.checkboxWhen = When::OnlyWhenValueIsOneText;
        // May come after the mark settings because it touches only the special elements and fixed
        // objects.
        conclusionApart(p);
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &cpk()
{
    static const Profile profile = [] {
        Profile p = sheet("frmCetakEmrCPK", "crEmrCPK", "FORMULIR CPK");
        p.forms = {187};
        p.elements = range(13309, 13463);
        p.datetime = dateOnly(14);
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &formA()
{
    static const Profile profile = [] {
        // Has the same title as formANew; window, definition and form number (144 against 426)
        // tell the two apart.
        Profile p = sheet("frmCetakEmrForma", "crEmrForma", "FORM A");
        p.forms = {144};
        p.elements = range(13105, 13201);
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &formANew()
{
    static const Profile profile = [] {
        Profile p = sheet("frmCetakEmrFormaNew", "crEmrFormaNew", "FORM A");
        p.forms = {426};
        p.elements = range(25115, 110838);
        // The range is wide, 25115 to 110838, and this flag narrows it to the elements whose
        // satuan is 1.
        p.elementFlag = Profile::ElementFlag::SatuanIsOne;
        p.checkboxMark = QStringLiteral("P");
        p.checkboxWhen = When::OnlyWhenValueIsOneText;
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &formB()
{
    static const Profile profile = [] {
        Profile p = byOrderNumber("frmCetakEmrFormb", "crEmrFormb", "FORM B");
        p.elementFlag = Profile::ElementFlag::SatuanIsOne;
        conclusionApart(p);
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &doctorHandover()
{
    static const Profile profile = [] {
        Profile p = sheet("frmCetakEmrBeritaAlihDpjp", "crEmrBeritaAlihDpjp",
                          "BERITA ACARA PENGALIHAN DOKTER PENANGGUNG JAWAB PELAYANAN (DPJP)");
        p.forms = {140};
        p.elements = range(3426, 3444);
        p.prefix = QStringLiteral("text");
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &radiologyResult()
{
    static const Profile profile = [] {
        Profile p = byOrderNumber("frmCetakEmrHasilRad", "crEmrHasilRad", "HASIL PEMERIKSAAN RADIOLOGI");
        conclusionApart(p);
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &radiologyResultBlank()
{
    static const Profile profile = [] {
        Profile p = sheet("frmCetakEmrHasilRadkosong", "crEmrHasilRadkosong", "HASIL PEMERIKSAAN RADIOLOGI");
        p.headerFields = {};
        p.forms = {373};
        // Both ends are the same number, so the range names the single element 102506; this relies
        // on both ends being included.
        p.elements = range(102506, 102506);
        p.datetime = dateOnly();
        return p;
    }();
    return profile;
}

const AnswerSheetProfile &transfer()
{
    static const Profile profile = [] {
        Profile p = byOrderNumber("frmCetakEmrFormulirTransfer", "crEmrFormulirTransfer", "FORMULIR TRANSFER PASIEN");
        // Only the print key and the prefix differ from the byOrderNumber defaults, together with
        // the place the form is taken from.
        p.printKey = TriasePrimer;
        p.formOf = Profile::FormOf::Element;
        p.prefix = QStringLiteral("Txt");
        return p;
    }();
    return profile;
}

QList<const AnswerSheetProfile *> all()
{
    // The pointers refer to function-local statics, so they stay valid until program exit and must
    // not be deleted. Calling this builds each profile not yet built. A new accessor has to be
    // added by hand, in the header's order.
    return {&cppt(),      &cpptNew(),         &admissionRequest(),    &progressHistory(), &dayCare(),
            &totalCare(), &educationNeeds(),  &vitalSignChart(),      &physicalObservation(),
            &restraint(), &cpk(),             &formA(),               &formANew(),        &formB(),
            &doctorHandover(), &radiologyResult(), &radiologyResultBlank(), &transfer()};
}

} // namespace ClinicalNoteSheets
