/*
 * Feeds single answer rows to the rules of a sheet profile and checks which print objects are
 * written, with what text and in what order. No database is involved: a Case holds the sheet, the
 * type, the value, the element id and the order number, expectWrites turns it into an AnswerRow,
 * and the outcome is flattened into one line to compare. The tables cover object names and date
 * cuts first, then ticked boxes, the combobox set apart, and the admission letter with its special
 * order numbers.
 */
#include "modules/answer_sheets/AnswerRules.h"
#include "modules/e-rekammedis/ClinicalNoteSheets.h"

#include <gtest/gtest.h>

namespace {

using Sheet = const AnswerSheetProfile &(*)();

// A default QVariant is null, which is how these cases give a stored NULL, both as a value and as
// an order number.
const QVariant ClinicalNoteSheetsNull;

// "object=text" for each write, in order; "!" for a row left out.
QString clinicalNoteSheetsWritten(const AnswerRules::Outcome &outcome)
{
    // The problem is looked at first, so a row left out is told apart from an accepted row with
    // nothing to write, which gives an empty text.
    if (!outcome.problem.isEmpty())
        return QStringLiteral("!");
    QStringList writes;
    for (const auto &write : outcome.writes)
        writes << write.object + u'=' + write.text;
    return writes.join(u' ');
}

// The rows are filled by position, so a new field belongs at the end. With the defaults, the
// expected name shows how the sheet names its objects: Text80200 comes from the element id and
// Text4 from the order number.
struct Case {
    Sheet sheet;
    const char *type;
    QVariant value;
    const char *expected;
    qint64 element = 80200;
    QVariant nourut = 4;
};

// Uses an expectation, so a failing row is reported and the rest of the table still runs.
void expectWrites(const Case &c)
{
    AnswerRow row;
    row.emrdfk = c.element;
    row.type = QString::fromLatin1(c.type);
    row.value = c.value;
    row.nourut = c.nourut;
    const AnswerSheetProfile &profile = c.sheet();
    // All tables share this function, so the trace has to name the sheet, type, value, element and
    // order number for a failure to be found.
    SCOPED_TRACE(profile.window.toStdString() + " " + c.type + " " + c.value.toString().toStdString() + " element "
                 + std::to_string(c.element) + " nourut " + c.nourut.toString().toStdString());
    // Compares UTF-8 bytes, since the expected texts contain the tick mark as a plain C string.
    EXPECT_EQ(clinicalNoteSheetsWritten(AnswerRules::outcome(profile, row)).toStdString(), c.expected);
}

// Day and month differ, so swapping them would show, and the time is not midnight, so a cut to the
// date can be told from a cut to the minute.
const QString Moment = QStringLiteral("2020-01-05 08:30:00");

} // namespace

using namespace ClinicalNoteSheets;

// A checkboxtextbox makes two writes: the tick goes to the name with a 1 appended, the text to the
// name itself, so order number 4 gives Text41 and then Text4. A combobox prints what stands
// between the first and second tilde: 1~A~B gives A, 2~ gives an empty text, and a value without a
// tilde leaves the row out.
TEST(ClinicalNoteSheets, EachSheetNamesItsObjectsAndCutsItsDatesAsItsFormIsPrinted)
{
    // For the CPK sheet, the moment cut to 14 characters is 2020-01-05 08: and still begins with a
    // date in year-first order. The value 05/01/2020 08:30 does not after the same cut, so its row
    // is left out.
    const Case cases[] = {
        // Progress notes: named by order number, the date to the minute, the aliases.
        {&cppt, "datetime", Moment, "Text4=05-01-2020 08:30"},
        {&cppt, "datetime2", Moment, "Text4=05-01-2020 08:30"},
        {&cpptNew, "datetime2", ClinicalNoteSheetsNull, ""},
        {&cppt, "time", Moment, "Text4=08:30"},
        {&cppt, "combobox", QStringLiteral("1~A~B"), "Text4=A"},
        {&cppt, "combobox2", QStringLiteral("2~Sedang"), "Text4=Sedang"},
        {&cpptNew, "combobox3", QStringLiteral("2~"), "Text4="},
        {&cpptNew, "combobox3", QStringLiteral("Sedang"), "!"},
        {&cppt, "checkbox", ClinicalNoteSheetsNull, "Text4=✓"},
        {&cppt, "checkboxtextbox", QStringLiteral("alergi"), "Text41=✓ Text4=alergi"},
        {&cppt, "textarea", QStringLiteral("S: nyeri"), "Text4=S: nyeri"},
        // The older sheet writes an unnumbered element under the prefix alone; the newer never gets one.
        {&cppt, "textarea", QStringLiteral("tanpa nomor"), "Text=tanpa nomor", 80200, ClinicalNoteSheetsNull},
        {&cpptNew, "textarea", QStringLiteral("tanpa nomor"), "!", 80200, ClinicalNoteSheetsNull},
        // Form 244 three ways: element ids as "text", "Text" and order numbers as "Txt".
        {&progressHistory, "datetime", Moment, "text80200=05-01-2020 08:30"},
        {&progressHistory, "checkbox", QStringLiteral("0"), "text80200=✓"},
        {&progressHistory, "checkboxtextbox", QStringLiteral("ya"), "text802001=✓ text80200=ya"},
        {&dayCare, "datetime", Moment, "Text80200=05-01-2020"},
        {&dayCare, "datetime", ClinicalNoteSheetsNull, ""},
        {&dayCare, "checkbox", QStringLiteral("0"), "Text80200=✓"},
        {&dayCare, "checkboxtextbox", QStringLiteral("ya"), "Text802001=✓ Text80200=ya"},
        {&totalCare, "datetime", Moment, "text80200=05-01-2020 08:30", 80200},
        {&totalCare, "time", Moment, "text80200=08:30"},
        {&educationNeeds, "datetime", Moment, "Txt4=05-01-2020 08:30"},
        {&educationNeeds, "checkboxtextbox", QStringLiteral("leaflet"), "Txt41=✓ Txt4=leaflet"},
        // The chart reads a date as a date; the observation sheet writes it as stored.
        {&vitalSignChart, "date", Moment, "txt80200=05-01-2020"},
        {&vitalSignChart, "date", ClinicalNoteSheetsNull, ""},
        {&vitalSignChart, "datetime", Moment, "txt80200=05-01-2020"},
        {&vitalSignChart, "time", Moment, "txt80200=08:30"},
        {&physicalObservation, "date", Moment, "Text4=2020-01-05 08:30:00"},
        {&physicalObservation, "datetime", Moment, "Text4=05-01-2020 08:30"},
        {&restraint, "date", QStringLiteral("2020-01-05"), "Text4=2020-01-05"},
        {&restraint, "checkboxtextbox", QStringLiteral("tali"), "Text41=✓ Text4=tali"},
        // The CPK sheet cuts 14 characters and prints the date they begin with.
        {&cpk, "datetime", Moment, "Text80200=05-01-2020"},
        {&cpk, "datetime", QStringLiteral("2020-01-05"), "Text80200=05-01-2020"},
        {&cpk, "datetime", QStringLiteral("05/01/2020 08:30"), "!"},
        {&cpk, "date", Moment, "Text80200=2020-01-05 08:30:00"},
        {&formA, "datetime", Moment, "Text80200=05-01-2020 08:30"},
        {&formB, "checkboxtextbox", QStringLiteral("x"), "Text41=✓ Text4=x"},
        {&doctorHandover, "datetime", Moment, "text80200=05-01-2020 08:30"},
        {&doctorHandover, "combobox", QStringLiteral("3~dr. Ahmad~SpPD"), "text80200=dr. Ahmad"},
        {&radiologyResult, "datetime", Moment, "Text4=05-01-2020 08:30"},
        {&radiologyResultBlank, "datetime", Moment, "Text102506=05-01-2020", 102506},
        {&radiologyResultBlank, "time", Moment, "Text102506=08:30", 102506},
        {&transfer, "datetime", Moment, "Txt4=05-01-2020 08:30"},
        {&transfer, "checkbox", QStringLiteral("0"), "Txt4=✓"},
        {&transfer, "checkboxtextbox", QStringLiteral("infus"), "Txt41=✓ Txt4=infus"},
    };
    for (const Case &c : cases)
        expectWrites(c);
}

TEST(ClinicalNoteSheets, ATickedBoxPrintsItsMarkOnlyWhereTheStoredValueCountsAsTicked)
{
    const QString one = QStringLiteral("1");
    // Separates the two ways of comparing: as text it is not 1, as a number it is. So restraint
    // writes nothing for it, while educationNeeds prints the tick.
    const QString oneDecimal = QStringLiteral("1.0");
    const QString zero = QStringLiteral("0");
    const QString empty = QStringLiteral("");
    const QString word = QStringLiteral("ya");
    // An expected Txt4= and an expected empty text are different results. The first writes an
    // empty text to the object, the second does not touch the object at all.
    const Case cases[] = {
        // "1" as text, nothing written otherwise.
        {&restraint, "checkbox", one, "Text4=✓"},
        {&restraint, "checkbox", oneDecimal, ""},
        {&restraint, "checkbox", zero, ""},
        {&restraint, "checkbox", empty, ""},
        {&restraint, "checkbox", word, ""},
        {&restraint, "checkbox", ClinicalNoteSheetsNull, ""},
        {&formANew, "checkbox", one, "Text80200=✓"},
        {&formANew, "checkbox", oneDecimal, ""},
        {&formANew, "checkbox", ClinicalNoteSheetsNull, ""},
        {&admissionRequest, "checkbox", one, "tx4=✓"},
        {&admissionRequest, "checkbox", zero, ""},
        // The number 1, an empty mark otherwise: a value that is no number is not 1.
        {&educationNeeds, "checkbox", one, "Txt4=✓"},
        {&educationNeeds, "checkbox", oneDecimal, "Txt4=✓"},
        {&educationNeeds, "checkbox", zero, "Txt4="},
        {&educationNeeds, "checkbox", empty, "Txt4="},
        {&educationNeeds, "checkbox", word, "Txt4="},
        {&educationNeeds, "checkbox", ClinicalNoteSheetsNull, "Txt4="},
        // Whatever the value.
        {&formA, "checkbox", zero, "Text80200=✓"},
        {&formB, "checkbox", empty, "Text4=✓"},
        {&radiologyResult, "checkbox", word, "Text4=✓"},
        {&vitalSignChart, "checkbox", ClinicalNoteSheetsNull, "txt80200=✓"},
    };
    for (const Case &c : cases)
        expectWrites(c);
}

// The number 83 comes from neither the element id 4265 nor the order number 9, so the usual naming
// cannot give it by chance. Type and element both have to match. Only the name changes: the value
// is still cut at the tilde, and one without a tilde still leaves the row out.
TEST(ClinicalNoteSheets, TheConclusionComboboxGoesToItsOwnPlaceOnlyWhereTheSheetSetsItApart)
{
    const Case cases[] = {
        {&physicalObservation, "combobox", QStringLiteral("2~Baik"), "Text83=Baik", 4265, 9},
        {&restraint, "combobox", QStringLiteral("2~Baik"), "Text83=Baik", 4265, 9},
        {&formB, "combobox", QStringLiteral("2~Baik"), "Text83=Baik", 4265, 9},
        {&radiologyResult, "combobox", QStringLiteral("2~Baik"), "Text83=Baik", 4265, 9},
        {&radiologyResult, "combobox", QStringLiteral("Baik"), "!", 4265, 9},
        // Another type of that element, or that order number on another element, keeps its own name.
        {&restraint, "textarea", QStringLiteral("Baik"), "Text9=Baik", 4265, 9},
        {&formB, "combobox", QStringLiteral("2~Baik"), "Text9=Baik", 4266, 9},
        // The transfer form sets nothing apart.
        {&transfer, "combobox", QStringLiteral("2~Baik"), "Txt9=Baik", 4265, 9},
        {&cpptNew, "combobox", QStringLiteral("2~Baik"), "Text9=Baik", 4265, 9},
    };
    for (const Case &c : cases)
        expectWrites(c);
}

// The outcomes fix an order of precedence. Checkbox and combobox are settled first and keep tx13
// even at order number 13; then 13 and 12 are looked at; only after that does the plain datetime
// rule apply. The same moment thus prints to the minute at 13 but as a date alone at 5.
TEST(ClinicalNoteSheets, TheAdmissionLetterWritesItsMomentAndItsMarkByOrderNumberAfterTheBoxesAndLists)
{
    // The element id is 3000 throughout and appears in no expected name, since the letter names
    // its objects by order number or by a fixed name. Where order number 12 makes two writes, the
    // mark comes before the text.
    const Case cases[] = {
        {&admissionRequest, "datetime", Moment, "tx5=05-01-2020", 3000, 5},
        {&admissionRequest, "datetime", ClinicalNoteSheetsNull, "", 3000, 5},
        // Order number 13, of any type but the two first: the whole value to the minute, tx13 untouched.
        {&admissionRequest, "datetime", Moment, "txTglJamMasuk=05-01-2020 08:30", 3000, 13},
        {&admissionRequest, "textarea", Moment, "txTglJamMasuk=05-01-2020 08:30", 3000, 13},
        {&admissionRequest, "textarea", QStringLiteral("besok"), "!", 3000, 13},
        {&admissionRequest, "checkbox", QStringLiteral("1"), "tx13=✓", 3000, 13},
        {&admissionRequest, "combobox", QStringLiteral("1~Segera"), "tx13=Segera", 3000, 13},
        // Order number 12: the mark object for "1", and the value as text in tx12 in every case.
        {&admissionRequest, "textarea", QStringLiteral("1"), "txTandaSegera=✓ tx12=1", 3000, 12},
        {&admissionRequest, "textarea", QStringLiteral("0"), "tx12=0", 3000, 12},
        {&admissionRequest, "checkbox", QStringLiteral("1"), "tx12=✓", 3000, 12},
        {&admissionRequest, "datetime", Moment, "tx12=05-01-2020", 3000, 12},
        // The types without a rule of their own on the letter are written as stored.
        {&admissionRequest, "time", Moment, "tx5=2020-01-05 08:30:00", 3000, 5},
        {&admissionRequest, "checkboxtextbox", QStringLiteral("ya"), "tx5=ya", 3000, 5},
        {&admissionRequest, "textarea", QStringLiteral("Pneumonia"), "tx5=Pneumonia", 3000, 5},
    };
    for (const Case &c : cases)
        expectWrites(c);
}
