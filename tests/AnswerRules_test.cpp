/*
 * Checks how one stored answer becomes texts for the objects of a printed sheet.
 * AnswerRules::outcome takes a profile, which holds a form's rules, and a row, and returns the
 * writes, an object to label, or a problem. profileOf and answerRulesRowOf build that input, and
 * written flattens the outcome to one line, so a comparison covers objects, texts and their order
 * at once. The tests start from the same small profile and change what they are about: mark
 * conditions, object names, hooks, or the elements and types that may write.
 */
#include "modules/answer_sheets/AnswerRules.h"

#include <gtest/gtest.h>

namespace {

// Reads the extra type tanggal by the date rule and sends element 4265 to Text83. The prefix and
// key column keep their defaults, which show up in the tests as "Text" followed by the element
// number.
AnswerSheetProfile profileOf(AnswerSheetProfile::MarkCondition when = AnswerSheetProfile::MarkCondition::Always)
{
    AnswerSheetProfile profile;
    profile.window = QStringLiteral("frmTest");
    profile.checkboxWhen = when;
    profile.extraTypes = {{QStringLiteral("tanggal"), QStringLiteral("date")}};
    profile.specialElements = {{4265, QStringLiteral("writeInto"), QStringLiteral("Text83"), AnswerSheetProfile::KeyColumn::Emrdfk, {}, {}}};
    return profile;
}

AnswerRow answerRulesRowOf(qint64 element, const char *type, const QVariant &value)
{
    AnswerRow row;
    row.emrdfk = element;
    row.type = type ? QString::fromLatin1(type) : QString();
    row.value = value;
    // Differs from the element numbers used, so a test can tell which of the two named the object.
    row.nourut = 7;
    return row;
}

// "object=text" for each write, in order, and "#object" for the object labelled apart; "!"
// and the reason for a row left out.
QString written(const AnswerRules::Outcome &outcome)
{
    // A problem hides the writes, so an expectation starting with "!" says nothing of what else
    // the outcome holds.
    if (!outcome.problem.isEmpty())
        return u'!' + outcome.problem;
    QStringList writes;
    for (const auto &write : outcome.writes)
        writes << write.object + u'=' + write.text;
    // Added only when set, so an expected list of writes without "#" also proves that no object is
    // labelled apart.
    if (!outcome.labelled.isEmpty())
        writes << u'#' + outcome.labelled;
    return writes.join(u' ');
}

// An invalid QVariant, for a row without a value; some rules treat an empty string differently.
const QVariant Null;

} // namespace

TEST(AnswerRules, EachTypeWritesItsValueAsTheRuleReadsIt)
{
    // Null makes datetime, time and textarea write nothing, is a problem for a combobox, and still
    // marks a checkbox. A combobox label is what stands between the first and second "~", so 2~B~C
    // gives B and 2~ an empty label. A date is read from the first ten characters, so "kemarin
    // sore" is refused as "kemarin so"; a time needs the part after them. Type names are
    // case-sensitive: Checkbox, like radio or a null type, writes its value unchanged.
    const struct {
        const char *type;
        QVariant value;
        const char *expected;
    } cases[] = {
        {"checkbox", QStringLiteral("whatever"), "Text3164=✓"},
        {"checkbox", Null, "Text3164=✓"},
        {"combobox", QStringLiteral("2~B"), "Text3164=B"},
        {"combobox", QStringLiteral("2~B~C"), "Text3164=B"},
        {"combobox", QStringLiteral("2~"), "Text3164="},
        {"combobox", QStringLiteral("B"), "!\"B\" holds no \"~\" before its label"},
        {"combobox", Null, "!no value to take the label of"},
        {"datetime", QStringLiteral("2024-03-05 14:30:00"), "Text3164=05-03-2024"},
        {"datetime", QStringLiteral("2024-03-05"), "Text3164=05-03-2024"},
        {"datetime", Null, ""},
        {"datetime", QStringLiteral("kemarin sore"), "!\"kemarin so\" is no date"},
        {"datetime", QStringLiteral("2024-02-30 10:00"), "!\"2024-02-30\" is no date"},
        {"time", QStringLiteral("2024-03-05 07:05:00"), "Text3164=07:05"},
        {"time", QStringLiteral("2024-03-05T23:59:59"), "Text3164=23:59"},
        {"time", QStringLiteral("2024-03-05"), "!\"\" is no time of day"},
        {"time", Null, ""},
        {"textarea", QStringLiteral("Demam ~ 3 hari"), "Text3164=Demam ~ 3 hari"},
        {"textarea", Null, ""},
        {"checkboxtextbox", QStringLiteral("abc"), "Text31641=✓ Text3164=abc"},
        {"checkboxtextbox", Null, "Text31641=✓"},
        {"tanggal", QStringLiteral("2024-12-31 01:00"), "Text3164=31-12-2024"},
        {"Checkbox", QStringLiteral("1"), "Text3164=1"},
        {"radio", QStringLiteral("Ya"), "Text3164=Ya"},
        {nullptr, QStringLiteral("Ya"), "Text3164=Ya"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type ? c.type : "(null)") + " " + c.value.toString().toStdString());
        // Element 3164 has no hook, so the type's rule is seen alone. For checkboxtextbox the mark
        // goes to the name with a 1 appended, Text31641, ahead of the text for Text3164.
        EXPECT_EQ(written(AnswerRules::outcome(profileOf(), answerRulesRowOf(3164, c.type, c.value))).toStdString(), c.expected);
    }
}

TEST(AnswerRules, ACheckboxMarkMayHangOnItsStoredValue)
{
    using When = AnswerSheetProfile::MarkCondition;
    // The Text conditions compare the stored text exactly, so 1.0 fails; the Number ones read a
    // number, so 1.0 and " 1 " pass while ya and empty text fail. On failure the ValueIs
    // conditions still write an empty text, "Text3164=", whereas the OnlyWhen ones write nothing
    // at all.
    const struct {
        When when;
        QVariant value;
        const char *expected;
    } cases[] = {
        {When::ValueIsOneText, QStringLiteral("1"), "Text3164=✓"},
        {When::ValueIsOneText, QStringLiteral("1.0"), "Text3164="},
        {When::ValueIsOneText, Null, "Text3164="},
        {When::ValueIsOneNumber, QStringLiteral("1.0"), "Text3164=✓"},
        {When::ValueIsOneNumber, QStringLiteral(" 1 "), "Text3164=✓"},
        {When::ValueIsOneNumber, QStringLiteral("0"), "Text3164="},
        {When::ValueIsOneNumber, QStringLiteral("ya"), "Text3164="},
        {When::ValueIsOneNumber, QStringLiteral(""), "Text3164="},
        {When::OnlyWhenValueIsOneText, QStringLiteral("1"), "Text3164=✓"},
        {When::OnlyWhenValueIsOneText, QStringLiteral("1.0"), ""},
        {When::OnlyWhenValueIsOneText, QStringLiteral("0"), ""},
        {When::OnlyWhenValueIsOneText, QStringLiteral(""), ""},
        {When::OnlyWhenValueIsOneNumber, QStringLiteral("1"), "Text3164=✓"},
        {When::OnlyWhenValueIsOneNumber, QStringLiteral("1.0"), "Text3164=✓"},
        {When::OnlyWhenValueIsOneNumber, QStringLiteral("0"), ""},
        {When::OnlyWhenValueIsOneNumber, QStringLiteral(""), ""},
        {When::OnlyWhenValueIsOneNumber, QStringLiteral("ya"), ""},
        {When::OnlyWhenValueIsOneNumber, Null, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(written(AnswerRules::outcome(profileOf(c.when), answerRulesRowOf(3164, "checkbox", c.value))).toStdString(),
                  c.expected);
    }
}

TEST(AnswerRules, ASpecialElementWritesWhereItsHookSays)
{
    // 4265 has the writeInto hook and 4266 has none: the hook replaces the object Text4265, and
    // its neighbour keeps the name made from its number.
    const AnswerSheetProfile profile = profileOf();
    EXPECT_EQ(written(AnswerRules::outcome(profile, answerRulesRowOf(4265, "combobox", QStringLiteral("1~Reaktif")))),
              QStringLiteral("Text83=Reaktif"));
    EXPECT_EQ(written(AnswerRules::outcome(profile, answerRulesRowOf(4266, "combobox", QStringLiteral("1~Reaktif")))),
              QStringLiteral("Text4266=Reaktif"));
    // The hook writes what the type's rule reads: a bad value is still left out.
    EXPECT_EQ(written(AnswerRules::outcome(profile, answerRulesRowOf(4265, "combobox", QStringLiteral("Reaktif")))),
              QStringLiteral("!\"Reaktif\" holds no \"~\" before its label"));
}

TEST(AnswerRules, AnOrderNumberNamesTheObjectWhereTheProfileSaysSo)
{
    // With Nourut as key column the name comes from the row's order number: txt and 7 give txt7,
    // and element 3164 plays no part.
    AnswerSheetProfile profile = profileOf();
    profile.prefix = QStringLiteral("txt");
    profile.keyColumn = AnswerSheetProfile::KeyColumn::Nourut;
    EXPECT_EQ(written(AnswerRules::outcome(profile, answerRulesRowOf(3164, "textarea", QStringLiteral("x")))),
              QStringLiteral("txt7=x"));
    // Without an order number the row is a problem; it does not fall back to its element number.
    AnswerRow unnumbered = answerRulesRowOf(3164, "textarea", QStringLiteral("x"));
    unnumbered.nourut = QVariant();
    EXPECT_EQ(written(AnswerRules::outcome(profile, unnumbered)),
              QStringLiteral("!the element has no order number to name its object"));
}

TEST(AnswerRules, HooksWriteTheirElementsIntoTheSheetsOwnObjects)
{
    using Special = AnswerSheetProfile::SpecialElement;
    AnswerSheetProfile profile = profileOf();
    // writeAlsoInto adds Text83 ahead of the element's own object instead of replacing it.
    Special conclusion{4265, QStringLiteral("writeAlsoInto"), QStringLiteral("Text83")};
    // Limits the hook to combobox rows: as a textarea, 4265 writes its raw 2~B to Text4265 only.
    conclusion.forTypes = {QStringLiteral("combobox")};
    // A moment element splits one stored date and time over two objects. With a type set it
    // applies to that type alone, so 15224 as a textarea is written whole to Text15224.
    AnswerSheetProfile::MomentElement moment;
    moment.element = 15224;
    moment.type = QStringLiteral("datetime");
    moment.dateObject = QStringLiteral("Tgl");
    moment.timeObject = QStringLiteral("Jam");
    // No type is set here, so the split applies to the checkbox row of 4192 too. Its own patterns
    // give 04 - 03 - 2021 and 10:20:30, where 15224 uses the default forms 05-03-2024 and 14:30.
    AnswerSheetProfile::MomentElement secondsMoment;
    secondsMoment.element = 4192;
    secondsMoment.dateObject = QStringLiteral("GdTgl");
    secondsMoment.timeObject = QStringLiteral("GdJam");
    secondsMoment.datePattern = QStringLiteral("dd - MM - yyyy");
    secondsMoment.timePattern = QStringLiteral("HH:mm:ss");
    profile.momentElements = {moment, secondsMoment};
    // textInto writes the value as it stands, even for a checkbox. A null value writes nothing but
    // still names gd4189 as the object to label.
    Special textOnly{4189, QStringLiteral("textInto"), QStringLiteral("gd4189")};
    // markWhenOne writes to the name with a 1 appended, gd41901, and reads the value as a number,
    // so 1.0 marks too. For 0, ya, empty text and null it writes an empty mark rather than
    // nothing.
    Special markOnly{4190, QStringLiteral("markWhenOne"), QStringLiteral("gd4190")};
    // markAndTextInto marks whatever the value is. An empty text is then written to gd4198, a null
    // one is not.
    Special markedText{4198, QStringLiteral("markAndTextInto"), QStringLiteral("gd4198")};
    // Replaces the list from profileOf, so 4265 no longer has the writeInto hook here.
    profile.specialElements = {conclusion, textOnly, markOnly, markedText};

    const struct {
        qint64 element;
        const char *type;
        QVariant value;
        const char *expected;
    } cases[] = {
        {4265, "combobox", QStringLiteral("2~B"), "Text83=B Text4265=B"},
        {4265, "textarea", QStringLiteral("2~B"), "Text4265=2~B"},
        {4270, "combobox", QStringLiteral("2~B"), "Text4270=B"},
        {4265, "combobox", QStringLiteral("B"), "!\"B\" holds no \"~\" before its label"},
        {15224, "datetime", QStringLiteral("2024-03-05 14:30:00"), "Tgl=05-03-2024 Jam=14:30"},
        {15224, "datetime", Null, ""},
        {15224, "datetime", QStringLiteral("kemarin"), "!\"kemarin\" is no date and time"},
        {15224, "textarea", QStringLiteral("2024-03-05 14:30:00"), "Text15224=2024-03-05 14:30:00"},
        {4192, "checkbox", QStringLiteral("2021-03-04 10:20:30"), "GdTgl=04 - 03 - 2021 GdJam=10:20:30"},
        {4189, "checkbox", QStringLiteral("Sesak sejak pagi"), "gd4189=Sesak sejak pagi #gd4189"},
        {4189, "textarea", Null, "#gd4189"},
        {4190, "checkbox", QStringLiteral("1"), "gd41901=✓ #gd4190"},
        {4190, "textarea", QStringLiteral("1.0"), "gd41901=✓ #gd4190"},
        {4190, "checkbox", QStringLiteral("0"), "gd41901= #gd4190"},
        {4190, "checkbox", QStringLiteral(""), "gd41901= #gd4190"},
        {4190, "checkbox", QStringLiteral("ya"), "gd41901= #gd4190"},
        {4190, "checkbox", Null, "gd41901= #gd4190"},
        {4198, "checkbox", QStringLiteral(""), "gd41981=✓ gd4198= #gd4198"},
        {4198, "textarea", Null, "gd41981=✓ #gd4198"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " " + c.type + " " + c.value.toString().toStdString());
        EXPECT_EQ(written(AnswerRules::outcome(profile, answerRulesRowOf(c.element, c.type, c.value))).toStdString(), c.expected);
    }
}

TEST(AnswerRules, OnlyTheTypedRangeAndTheNamedTypesWriteWhereTheProfileSaysSo)
{
    AnswerSheetProfile profile = profileOf();
    profile.prefix = QStringLiteral("txt");
    // Both ends belong to the range: 4824 and 4858 write, 4823 and 4859 do not. Outside it even a
    // checkbox writes nothing, and no problem is reported.
    profile.typedElements = AnswerSheetProfile::ElementRange{4824, 4858, {}};
    profile.extraTypes = {{QStringLiteral("textbox"), QStringLiteral("text")}};
    // Inside the range radio and a null type are now passed over without a problem; under the
    // default they write their value unchanged.
    profile.otherTypesWrite = false;
    const struct {
        qint64 element;
        const char *type;
        const char *expected;
    } cases[] = {
        {4823, "textarea", ""},
        {4824, "textarea", "txt4824=x"},
        {4858, "textbox", "txt4858=x"},
        {4859, "textarea", ""},
        {5000, "checkbox", ""},
        {4830, "checkboxtextbox", "txt48301=✓ txt4830=x"},
        {4830, "radio", ""},
        {4830, nullptr, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " " + (c.type ? c.type : "(null)"));
        EXPECT_EQ(written(AnswerRules::outcome(profile, answerRulesRowOf(c.element, c.type, QStringLiteral("x")))).toStdString(),
                  c.expected);
    }
}
