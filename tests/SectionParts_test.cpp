// A label too tall for its paper, in a report with a continued header: its texts are set
// smaller first, down to 6.5 pt, and what even that does not hold goes on, between two lines,
// to further labels, each under the continued header and numbered; a text that gives way
// takes only what the others leave and ends at its last whole word, marked.
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "tests/support/CollectedPages.h"

#include <gtest/gtest.h>

namespace {

const QString SectionPartsName = QStringLiteral("MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO");
const QString SectionPartsMedicine = QStringLiteral("Paracetamol 500 mg Tablet");
const QString SectionPartsAddress = QStringLiteral("Jl. Jenderal Gatot Subroto Gg. Mawar III No. 127B, RT 012 RW 005, "
                                                   "Kel. Sukajadi, Kec. Wenhaven, Kota Wenhaven, Jawa Barat");
// The label's body ends 2 mm above the foot of its 40 mm.
constexpr double LabelBodyBottom = 38;

// A usage of about that many letters, of whole words.
QString usageOf(int letters)
{
    const QString words = QStringLiteral("Diminum 30 menit sesudah makan pagi, siang dan malam, hanya bila demam lebih "
                                         "dari 38,5 derajat Celsius, hentikan bila demam turun.");
    QString usage;
    for (int part = 1; usage.size() < letters; ++part)
        usage += (usage.isEmpty() ? QString() : QStringLiteral(" ")) + words + QStringLiteral(" (%1)").arg(part);
    return usage;
}

// The label, or a sheet with a body of the label's size, of that usage and address.
std::vector<ReportPage> labelsOf(const QString &usage, const QString &address,
                                 const QString &fixture = QStringLiteral("continuedlabel"))
{
    auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/") + fixture
                                             + QStringLiteral(".json"));
    report->Database().setRows(ReportRows({"nama", "obat", "catatan", "alamat"},
                                          {{SectionPartsName, SectionPartsMedicine, usage, address}}));
    CollectedPages sink;
    ReportLayout(*report, sink).run();
    return sink.pages;
}

// What the objects of those names printed on a page, in the order drawn.
QStringList printedBy(const ReportPage &page, const QStringList &objects)
{
    QStringList texts;
    for (const PageItem &item : page.items)
        if (item.kind == PageItem::Kind::Text && objects.contains(item.object.section(u'/', 1)))
            texts << item.text;
    return texts;
}

const PageItem *printedItem(const ReportPage &page, const QString &object)
{
    for (const PageItem &item : page.items)
        if (item.kind == PageItem::Kind::Text && item.object.endsWith(u'/' + object))
            return &item;
    return nullptr;
}

class SectionParts : public testing::Test {
protected:
    void SetUp() override { RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia)); }
    void TearDown() override { RegionalFormat::unpin(); }
};

} // namespace

TEST_F(SectionParts, ALabelTooTallIsSetSmallerThenGoesOnToFurtherLabelsEachNamingItsPatientAndMedicine)
{
    const struct {
        int letters;
        bool smaller;
        bool continues;
    } cases[] = {
        {20, false, false},
        {240, true, false},
        {1400, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letters);
        const QString usage = usageOf(c.letters);
        const auto labels = labelsOf(usage, QStringLiteral("Jl. Melati 5"));
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.size() > 1, c.continues) << labels.size() << " labels";
        QStringList printedUsage;
        for (size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE("label " + std::to_string(i + 1));
            const ReportPage &label = labels[i];
            EXPECT_EQ(printedBy(label, {"Nama", "NamaLanjutan"}), QStringList{SectionPartsName});
            EXPECT_EQ(printedBy(label, {"Obat", "ObatLanjutan"}), QStringList{SectionPartsMedicine});
            const QString number = labels.size() > 1 ? QStringLiteral("%1/%2").arg(i + 1).arg(labels.size()) : QString();
            EXPECT_EQ(printedBy(label, {"Bagian", "BagianLanjutan"}), QStringList{number});
            for (const PageItem &item : label.items)
                EXPECT_LE(item.rect.bottom(), LabelBodyBottom + 0.01) << item.object.toStdString();
            printedUsage << printedBy(label, {"Catatan"});
        }
        EXPECT_EQ(printedUsage.join(u' '), usage);
        const PageItem *first = printedItem(labels.front(), QStringLiteral("Catatan"));
        ASSERT_NE(first, nullptr);
        if (c.smaller)
            EXPECT_TRUE(first->font.pointSizeF() < 8 && first->font.pointSizeF() >= 6.5) << first->font.pointSizeF();
        else
            EXPECT_DOUBLE_EQ(first->font.pointSizeF(), 8);
    }
}

// A text that gives way takes what the others leave: on a label, which cuts nothing, it shrinks
// into that room; on a sheet it ends at its last whole word where that room ends.
TEST_F(SectionParts, ATextThatGivesWayTakesWhatTheOthersLeaveAndOnASheetEndsAtItsLastWholeWord)
{
    const struct {
        const char *fixture;
        int letters;
        bool whole;
    } cases[] = {
        {"continuedlabel", 20, true},
        {"continuedlabel", 220, true},
        {"continuedsheet", 20, true},
        {"continuedsheet", 220, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.letters));
        const auto labels = labelsOf(usageOf(c.letters), SectionPartsAddress, QLatin1String(c.fixture));
        ASSERT_EQ(labels.size(), 1u);
        const PageItem *address = printedItem(labels.front(), QStringLiteral("Alamat"));
        ASSERT_NE(address, nullptr);
        EXPECT_LE(address->rect.bottom(), LabelBodyBottom + 0.01);
        if (c.whole) {
            EXPECT_EQ(address->text, SectionPartsAddress);
            continue;
        }
        ASSERT_TRUE(address->text.endsWith(QChar(0x2026))) << address->text.toStdString();
        const QString kept = address->text.chopped(1);
        EXPECT_FALSE(kept.isEmpty());
        EXPECT_TRUE(SectionPartsAddress.startsWith(kept + u' ') || SectionPartsAddress.startsWith(kept + u','))
            << kept.toStdString();
    }
}
