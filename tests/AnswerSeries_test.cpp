/*
 * Checks the way from stored answers to printed pages, on report definitions read from fixture
 * files. AnswerSheetEngine::writeAnswers puts the rows into a report's objects; ReportLayout then
 * lays the report out into a PageSink, and the texts are compared in reading order. A section can
 * declare an answer series, whose objects are found by a naming rule and whose written answers
 * print as labelled rows. Answers have to be written before the layout runs, since the layout
 * prints what the objects hold by then.
 */
#include "modules/answer_sheets/AnswerSheetEngine.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/PageSink.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/engine/ReportPage.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

namespace {

// Keeps a copy of each page in the order the layout hands them over, so that they can be examined
// after the run.
class CollectingSink : public PageSink {
public:
    void addPage(const ReportPage &page) override { pages.push_back(page); }
    std::vector<ReportPage> pages;
};

std::unique_ptr<ReportDesigner> answerSeriesSheet()
{
    // Read anew on each call, because writing answers changes the report.
    return DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/answerSeries.json"));
}

// Every text of every page, top to bottom and left to right, empty ones left out.
QStringList printed(ReportDesigner &report)
{
    CollectingSink sink;
    ReportLayout(report, sink).run();
    QStringList texts;
    for (const ReportPage &page : sink.pages) {
        // Sorted on a copy, as the page is const. Tops are compared in tenths, so texts of one row
        // at 20.01 and 20.04 both count as 200 and are ordered from left to right.
        QList<PageItem> items = page.items;
        std::stable_sort(items.begin(), items.end(), [](const PageItem &a, const PageItem &b) {
            return qRound(a.rect.top() * 10) != qRound(b.rect.top() * 10) ? a.rect.top() < b.rect.top()
                                                                            : a.rect.left() < b.rect.left();
        });
        for (const PageItem &item : items)
            if (item.kind == PageItem::Kind::Text && !item.text.isEmpty())
                texts << item.text;
    }
    return texts;
}

// The caption labels the printed row unless reportdisplay is given: caption Keluhan with
// reportdisplay Keluhan utama prints the latter.
AnswerRow answerSeriesRowOf(qint64 element, const char *type, const QVariant &value, const char *caption,
                const char *reportdisplay = "")
{
    AnswerRow row;
    row.emrdfk = element;
    row.type = QString::fromLatin1(type);
    row.value = value;
    row.caption = QString::fromUtf8(caption);
    row.reportdisplay = QString::fromUtf8(reportdisplay);
    return row;
}

AnswerSheetProfile profile()
{
    AnswerSheetProfile p;
    p.window = QStringLiteral("frmTest");
    // Text83 is a fixed object and not one of the series, so this answer prints in a place of its
    // own.
    p.specialElements = {{4265, QStringLiteral("writeInto"), QStringLiteral("Text83")}};
    return p;
}

} // namespace

TEST(AnswerSeries, FindsItsObjectsByTheirNamingRuleOnlyOnceAsked)
{
    auto report = answerSeriesSheet();
    const auto objects = report->Sections().Item(QStringLiteral("Jawaban")).ReportObjects();
    // The cases sit on the edges of the naming rule: 3164 and 102504 are found, 3163 and 102505
    // are not. Case is ignored, but a leading zero (Text03164) or a letter in the number is
    // refused. A 1 appended names an element's mark, as Text31641 does for 3164. Text4000 is
    // absent while Text40001 exists; a later test rests on that pair.
    const struct {
        const char *name;
        bool found;
    } cases[] = {
        {"Text3164", true},    {"text3164", true},  {"TEXT102504", true}, {"Text31641", true},
        {"Text1025041", true}, {"Text200000", true}, {"Text99999999", true}, {"Text3163", false},
        {"Text102505", false}, {"Text4000", false},  {"Text40001", true},  {"Text03164", false},
        {"Text", false},       {"Text31x", false},   {"Txt3164", false},    {"Text150000", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(objects.find(QString::fromLatin1(c.name)) != nullptr, c.found);
    }
    // The report's own list reaches them too, and a name asked twice is one object.
    EXPECT_EQ(&report->ReportObjects().Item(QStringLiteral("Text3164")), objects.find(QStringLiteral("TEXT3164")));
    // A fixed object keeps its name's place before the series.
    EXPECT_EQ(objects.find(QStringLiteral("Text83"))->design().rect.y(), 6.0);
    // Only the section that declares the series holds its objects.
    EXPECT_EQ(report->Sections().Item(QStringLiteral("Kaki")).ReportObjects().find(QStringLiteral("Text3164")), nullptr);
}

TEST(AnswerSeries, PrintsTheWrittenAnswersInKeyOrderAsLabelledRows)
{
    auto report = answerSeriesSheet();
    // The rows come out of key order, and 3170 comes twice. 3164 prints first, as label, mark and
    // text; 3168 is null, so not even its label prints; the second answer for 3170 replaces the
    // first. 4265 goes to Text83 above the series and prints without its caption.
    AnswerSheetEngine::writeAnswers(
        *report, profile(),
        {answerSeriesRowOf(3170, "textarea", QStringLiteral("Demam tiga hari"), "Keluhan", "Keluhan utama"),
         answerSeriesRowOf(3164, "checkboxtextbox", QStringLiteral("alergi udang"), "Riwayat alergi"),
         answerSeriesRowOf(3168, "textarea", QVariant(), "Kosong"),
         answerSeriesRowOf(4265, "combobox", QStringLiteral("1~Non reaktif"), "Kesimpulan"),
         answerSeriesRowOf(3170, "textarea", QStringLiteral("Demam empat hari"), "Keluhan", "Keluhan utama")});
    EXPECT_EQ(printed(*report),
              (QStringList{"ASESMEN", "Non reaktif", "Riwayat alergi", "✓", "alergi udang", "Keluhan utama",
                           "Demam empat hari", "PENUTUP"}));
}

TEST(AnswerSeries, MovesWhatFollowsItDownAndBreaksThePageBetweenRows)
{
    auto report = answerSeriesSheet();
    QList<AnswerRow> rows;
    // 120 rows, 3164 to 3283, are meant to outgrow one page, which the page count below makes sure
    // of.
    for (int element = 3164; element < 3164 + 120; ++element)
        rows << answerSeriesRowOf(element, "textarea", QStringLiteral("jawaban %1").arg(element), "Pertanyaan");
    AnswerSheetEngine::writeAnswers(*report, profile(), rows);
    CollectingSink sink;
    ReportLayout(*report, sink).run();
    ASSERT_GE(sink.pages.size(), 2u);
    // Lays the same report out a second time, so a run has to leave the written answers in place.
    const QStringList texts = printed(*report);
    EXPECT_EQ(texts.filter(QStringLiteral("jawaban")).size(), 120);
    // The text below the series has to be pushed past its last row.
    EXPECT_EQ(texts.last(), QStringLiteral("PENUTUP"));
    // No row is cut by the page break: each answer stands whole on one page.
    for (const ReportPage &page : sink.pages)
        for (const PageItem &item : page.items)
            EXPECT_LE(item.rect.bottom(), page.size.height() - 10 + 0.01) << item.text.toStdString();
}

TEST(AnswerSheetEngine, AConclusionPrintsItsLabelOnceWhereverTheFormKeepsIt)
{
    AnswerSheetProfile formB = profile();
    // Says that the form itself prints the label Kesimpulan for Text83. When Text83 gets no answer
    // and a listed answer bears the same label, the fixed label is left out, so that it does not
    // print twice.
    formB.fixedObjects = {{QStringLiteral("Text83"), QStringLiteral("Kesimpulan")}};
    const AnswerRow conclusion = answerSeriesRowOf(4265, "combobox", QStringLiteral("1~Risiko rendah"), "Kesimpulan");
    // Lower case and a trailing space still count as the same label as Kesimpulan, yet the row
    // prints its caption as given.
    const AnswerRow ownConclusion = answerSeriesRowOf(12, "textarea", QStringLiteral("Stabil"), "kesimpulan ");
    const AnswerRow plan = answerSeriesRowOf(5, "textarea", QStringLiteral("Mobilisasi"), "Rencana asuhan");
    // Only the second case drops the fixed label. Without a conclusion it stays, with no answer to
    // it. Listed rows keep key order, 5 before 12, whatever order they are passed in.
    const struct {
        const char *what;
        QList<AnswerRow> rows;
        QStringList expected;
    } cases[] = {
        {"element 4265 in its own place",
         {plan, conclusion},
         {"FORM B", "Kesimpulan", "Risiko rendah", "Rencana asuhan", "Mobilisasi"}},
        {"the form's own conclusion in the list",
         {plan, ownConclusion},
         {"FORM B", "Rencana asuhan", "Mobilisasi", "kesimpulan ", "Stabil"}},
        // Two answers each keep their label.
        {"both", {plan, ownConclusion, conclusion},
         {"FORM B", "Kesimpulan", "Risiko rendah", "Rencana asuhan", "Mobilisasi", "kesimpulan ", "Stabil"}},
        {"no conclusion", {plan}, {"FORM B", "Kesimpulan", "Rencana asuhan", "Mobilisasi"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Writing can take the fixed label away, so each case starts from a definition read
        // afresh.
        auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/")
                                                 + QStringLiteral("answerConclusion.json"));
        AnswerSheetEngine::writeAnswers(*report, formB, c.rows);
        EXPECT_EQ(printed(*report), c.expected);
    }
}

// A series of no height of its own at its section's foot stands right under what is above it
// however far its answers grow: it pushes what lies below it, never itself.
TEST(AnswerSheetEngine, ASeriesOfNoHeightAtItsSectionsFootStandsRightUnderWhatIsAboveIt)
{
    auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/")
                                             + QStringLiteral("answerConclusion.json"));
    // Element 5 comes before 6, so its label marks the top of the series, while the second row
    // makes the series grow below it.
    AnswerSheetEngine::writeAnswers(
        *report, profile(),
        {answerSeriesRowOf(5, "textarea", QStringLiteral("Mobilisasi bertahap"), "Rencana asuhan"),
         answerSeriesRowOf(6, "textarea", QStringLiteral("Kontrol ulang"), "Tindak lanjut")});
    CollectingSink sink;
    ReportLayout(*report, sink).run();
    ASSERT_EQ(sink.pages.size(), 1u);
    const double sectionFoot = 10 + 12;
    // The label of the first row may lie at most 1 away from the foot at 10 + 12 = 22; a series
    // that pushed itself down would stand lower.
    for (const PageItem &item : sink.pages[0].items)
        if (item.text == QStringLiteral("Rencana asuhan"))
            EXPECT_NEAR(item.rect.top(), sectionFoot, 1.0);
}

TEST(AnswerSheetEngine, AnAnswerItCannotWriteIsLeftOutAndTheRestIsWritten)
{
    auto report = answerSeriesSheet();
    // A row left out is reported on stderr, so the capture starts before the write and ends before
    // the results are compared.
    testing::internal::CaptureStderr();
    AnswerSheetEngine::writeAnswers(
        *report, profile(),
        {answerSeriesRowOf(3165, "datetime", QStringLiteral("bukan tanggal"), "Tanggal"),
         answerSeriesRowOf(3166, "datetime", QStringLiteral("2024-03-05 14:30:00"), "Tanggal periksa")});
    const std::string errors = testing::internal::GetCapturedStderr();
    // 3165 leaves nothing on the sheet, its label included. The message below quotes its value cut
    // to the ten characters a date is read from.
    EXPECT_EQ(printed(*report), (QStringList{"ASESMEN", "Tanggal periksa", "05-03-2024", "PENUTUP"}));
    EXPECT_NE(errors.find("frmTest: element 3165: \"bukan tang\" is no date"), std::string::npos) << errors;
}

TEST(AnswerSheetEngine, AChoiceWithoutItsLabelOrAnAnswerWithoutItsObjectFailsTheWholeSheet)
{
    // Unlike a bad date, these stop the whole sheet: a choice whose label cannot be taken, whether
    // its text lacks the "~" or it is null, and an answer whose object the report does not have.
    const struct {
        qint64 element;
        const char *type;
        QVariant value;
        const char *why;
    } cases[] = {
        {3164, "combobox", QStringLiteral("tanpa tanda"),
         "frmTest: element 3164: \"tanpa tanda\" holds no \"~\" before its label"},
        {3164, "combobox", QVariant(), "frmTest: element 3164: no value to take the label of"},
        // Sent to another object, the answer is still missing from the sheet.
        {4265, "combobox", QStringLiteral("Reaktif"),
         "frmTest: element 4265: \"Reaktif\" holds no \"~\" before its label"},
        // Its mark could be written, its answer not: the sheet would look complete without it.
        {4000, "checkboxtextbox", QStringLiteral("teks"),
         "frmTest: element 4000: answerSeries has no object \"Text4000\"; the sheet is not printed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        auto report = answerSeriesSheet();
        try {
            // The bad row stands between two good ones, so the failure must come through although
            // other answers can be written.
            AnswerSheetEngine::writeAnswers(*report, profile(),
                                            {answerSeriesRowOf(3165, "textarea", QStringLiteral("ditulis dulu"), "Sebelumnya"),
                                             answerSeriesRowOf(c.element, c.type, c.value, "Pilihan"),
                                             answerSeriesRowOf(3166, "textarea", QStringLiteral("ditulis kemudian"), "Sesudahnya")});
            // Reached only when writeAnswers did not throw; it fails the test and the loop goes on
            // to the next case.
            ADD_FAILURE() << "the sheet was written";
        } catch (const Failure &failure) {
            // Only the beginning is compared, with the window, the element and the reason; the
            // description may go on after it.
            EXPECT_TRUE(failure.description().startsWith(QString::fromUtf8(c.why))) << failure.what();
        }
    }
}

TEST(AnswerSheetEngine, OfTwoRowsNamingOneObjectTheLaterStays)
{
    // The mark of element 3164 and the answer of element 31641 are one object.
    auto report = answerSeriesSheet();
    // 3164 writes its mark to Text31641 and abc to Text3164; then 31641 writes its own answer over
    // that mark.
    AnswerSheetEngine::writeAnswers(*report, profile(),
                                    {answerSeriesRowOf(3164, "checkboxtextbox", QStringLiteral("abc"), "Alergi"),
                                     answerSeriesRowOf(31641, "textarea", QStringLiteral("Jawaban kemudian"), "Elemen kemudian")});
    // The shared object prints twice with the later text: in the mark's place on the row of 3164
    // and as the answer on the row of 31641.
    EXPECT_EQ(printed(*report), (QStringList{"ASESMEN", "Alergi", "Jawaban kemudian", "abc", "Elemen kemudian",
                                             "Jawaban kemudian", "PENUTUP"}));
}

TEST(AnswerSheetEngine, AHookWritingAnotherSeriesObjectLabelsThatObjectsRow)
{
    AnswerSheetProfile p = profile();
    // markWhenOne puts the mark in Text31801 and textInto the text in Text3190. 3170 and 3171 get
    // no rows of their own: their captions go to the rows of 3180 and 3190, where the texts now
    // stand.
    p.specialElements = {{3170, QStringLiteral("markWhenOne"), QStringLiteral("Text3180")},
                         {3171, QStringLiteral("textInto"), QStringLiteral("Text3190")}};
    auto report = answerSeriesSheet();
    AnswerSheetEngine::writeAnswers(*report, p,
                                    {answerSeriesRowOf(3170, "checkbox", QStringLiteral("1"), "Sadar penuh"),
                                     answerSeriesRowOf(3171, "checkbox", QStringLiteral("Sesak"), "Keluhan")});
    EXPECT_EQ(printed(*report), (QStringList{"ASESMEN", "Sadar penuh", "✓", "Keluhan", "Sesak", "PENUTUP"}));
}
