// The recap labels of a prescription, by intake slot, by checklist and for the outpatient
// pharmacy, asked over HTTP and read back from the printed or previewed PDFs.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Asks for recap labels in three ways over HTTP and checks the text of the PDFs that come out. The
// tests go through pages, which empties the print and preview folders, sends one request, checks
// its answer and returns each page found as a single line. The answer is the same whether or not a
// label came out, so an empty list is the sign that none did at the place looked at. SetUp loads
// the prescriptions, adds the log rows behind the pharmacist's name and gives both kinds of label
// a printer folder.
const QByteArray RecapLabelsAnswer = R"({"Status":"Cetak Label Farmasi"})";
// Serves both to set up the printer folder and to find the prints in it, so the two uses must keep
// the same text.
const QString RecapLabelsRecap = QStringLiteral("RekapLabelFarmasi");
const QString RecapLabelsLabel = QStringLiteral("LabelFarmasi");

class RecapLabels : public DocumentTest {
protected:
    void SetUp() override
    {
        // Prescriptions r1 to r4; the first log entry of r1 names Dewi Lestari.
        givenRows(sharedFixture(QStringLiteral("prescriptions.sql")));
        // Entry 7, of Budi, is inserted before entry 3, of Dewi Lestari. The tests expect Dewi
        // Lestari, so the lower id counts and not the order of insertion.
        givenRows(QStringLiteral("INSERT INTO pegawai_m (id, namalengkap) VALUES (21, 'Dewi Lestari'), (22, 'Budi');"
                                 "INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'dewi', 21),"
                                 " (2, 'budi', 22);"
                                 "INSERT INTO logginguser_t (id, noreff, objectloginuserfk) VALUES (7, 'r1', 2),"
                                 " (3, 'r1', 1);"));
        usePrinterFolder(RecapLabelsRecap);
        usePrinterFolder(RecapLabelsLabel);
        DocumentTest::SetUp();
    }

    void clear(const QString &folder) const
    {
        const QDir printed(folder);
        for (const QString &file : printed.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(printed.filePath(file));
    }

    // The pages a request printed under the key (or previewed), each on one line.
    QStringList pages(const QByteArray &target, const QString &key, bool preview = false)
    {
        // Both label folders are emptied whatever the key, and before the request rather than
        // after it, so a test can still open the PDFs of its last call.
        clear(printerFolder(RecapLabelsRecap));
        clear(printerFolder(RecapLabelsLabel));
        clear(QDir(program.driveRoot()).filePath(QStringLiteral("preview")));
        EXPECT_EQ(request("/printvb/farmasi?" + target), RecapLabelsAnswer) << target.constData();
        QStringList result;
        // With preview set the key is not used. Pages are split at the form feed and blank ones
        // dropped; joining a page to one line lets a phrase be found even where the label wraps
        // it.
        for (const QString &text : preview ? previewTexts() : printedTexts(key))
            for (const QString &page : text.split(u'\f', Qt::SkipEmptyParts))
                if (!page.trimmed().isEmpty())
                    result << oneLine(page);
        return result;
    }
};

} // namespace

// A recap that ignored the slot would still contain every expected line, so the texts of other
// slots are checked to be absent: Amoxicillin belongs to Pagi and Sore and must not show under
// Siang or Malam.
TEST_F(RecapLabels, TheSlotRecapListsTheLinesOfItsSlot)
{
    const struct {
        const char *slot;
        const char *hours;
        QStringList lines;
        QStringList absent;
    } cases[] = {
        {"Pagi", "Pagi : 06:00 - 07:00", {"Amoxicillin 500 mg Kapsul", "Paracetamol 500 mg Tablet", "rke-1 Racikan"}, {}},
        {"Siang", "Siang : 12:00 - 13:00", {"Paracetamol 500 mg Tablet"}, {"Amoxicillin", "Racikan"}},
        {"Sore", "Sore : 18:00 - 19:00", {"Amoxicillin 500 mg Kapsul"}, {"Paracetamol", "Racikan"}},
        {"Malam", "Malam : 23:00 - 00:00", {"Paracetamol 500 mg Tablet", "rke-1 Racikan Puyer"}, {"Amoxicillin"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slot);
        const QStringList printed = pages(QByteArray("cetak-LabelFarmasiRekap=r1&waktu=") + c.slot + "&view=false", RecapLabelsRecap);
        // first() below needs an element, so a wrong count has to end the test here.
        ASSERT_EQ(printed.size(), 1);
        const QString page = printed.first();
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.hours))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Ahmad Fauzi"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Apoteker : Dewi Lestari"))) << page.toStdString();
        for (const QString &line : c.lines)
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << ": " << page.toStdString();
        for (const QString &line : c.absent)
            EXPECT_FALSE(page.contains(line)) << line.toStdString() << ": " << page.toStdString();
    }
    EXPECT_TRUE(pages("cetak-LabelFarmasiRekap=r1&waktu=Malam&view=false", RecapLabelsRecap)
                    .first()
                    .contains(QStringLiteral("2 x Sehari 1 Puyer")));
    // The log rows added in SetUp refer to r1 alone, so r2 has no name to show and a dash stands
    // in its place.
    EXPECT_TRUE(pages("cetak-LabelFarmasiRekap=r2&waktu=Siang&view=false", RecapLabelsRecap)
                    .first()
                    .contains(QStringLiteral("Apoteker : -")));
    // Slot names must match with their capital letter. These three get the usual answer but
    // neither a print nor a preview, so both places are looked at.
    for (const char *slot : {"pagi", "PAGI", ""}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(pages(QByteArray("cetak-LabelFarmasiRekap=r1&waktu=") + slot + "&view=false", RecapLabelsRecap).isEmpty());
        EXPECT_TRUE(pages(QByteArray("cetak-LabelFarmasiRekap=r1&waktu=") + slot + "&view=true", RecapLabelsRecap, true).isEmpty());
    }
    EXPECT_TRUE(program.output().contains(QStringLiteral("no intake slot named \"pagi\""))) << program.output().toStdString();
}

TEST_F(RecapLabels, TheSlotRecapKeepsItsColumnsAMillimetreApart)
{
    // The longer values bring neighbouring columns close together: the unit becomes Tablet Salut
    // beside the rule 4x1, and line l2 gets the unit Botol beside a long usage note.
    givenRows(QStringLiteral("UPDATE satuanstandar_m SET satuanstandar = 'Tablet Salut' WHERE id = 1;"
                             "INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (3, 'Botol');"
                             "UPDATE pelayananpasien_t SET aturanpakai = '4x1' WHERE norec = 'l1';"
                             "UPDATE pelayananpasien_t SET aturanpakai = '3x5 ml', satuanviewfk = 3,"
                             " keteranganpakai = 'Kocok dahulu sebelum diminum' WHERE norec = 'l2';"));
    ASSERT_EQ(pages("cetak-LabelFarmasiRekap=r1&waktu=Pagi&view=false", RecapLabelsRecap).size(), 1);
    const QDir printed(printerFolder(RecapLabelsRecap));
    // The text from pages has no positions, so the PDF still lying in the printer folder is opened
    // again. value(0) gives an empty name instead of failing when no file is there.
    const PrintedWords words = PrintedWords::of(printed.filePath(printed.entryList({QStringLiteral("*.pdf")}).value(0)));
    // Each pair is the last word of one column and the first of the next: Salut ends the unit, 4
    // starts the rule.
    const struct {
        const char *first, *next;
    } neighbours[] = {{"Salut", "4"}, {"Botol", "Kocok"}};
    for (const auto &pair : neighbours) {
        SCOPED_TRACE(std::string(pair.first) + " " + pair.next);
        EXPECT_GE(words.apart(QString::fromLatin1(pair.first), QString::fromLatin1(pair.next)), 1.0)
            << words.text().toStdString();
    }
}

// An empty view counts like true for the slot recap. The checklist takes the same parameter and
// prints one page for either value.
TEST_F(RecapLabels, TheSlotRecapPreviewsUnlessViewIsFalseAndTheChecklistAlwaysPrints)
{
    for (const char *view : {"true", ""}) {
        SCOPED_TRACE(view);
        // Sent once to see that nothing was printed and again below to read the preview, because
        // pages looks at one place per call.
        EXPECT_TRUE(pages(QByteArray("cetak-LabelFarmasiRekap=r1&waktu=Pagi&view=") + view, RecapLabelsRecap).isEmpty());
        const QStringList previewed = pages(QByteArray("cetak-LabelFarmasiRekap=r1&waktu=Pagi&view=") + view, RecapLabelsRecap, true);
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_TRUE(previewed.first().contains(QStringLiteral("rke-1 Racikan")));
        EXPECT_EQ(pages(QByteArray("cetak-LabelFarmasiRekap-ceklis=r1&p=,601&view=") + view + "&user=Dewi", RecapLabelsRecap).size(),
                  1);
    }
}

// The ticked numbers come in p behind a comma. One number can bring more than one line: 601 gives
// Paracetamol as well as the compound rke-1.
TEST_F(RecapLabels, TheChecklistShowsTheTickedLinesAndTheSlotOfItsFirst)
{
    // The slot line is compared as printed: on the checklist Sore stands without a colon, unlike
    // on the slot recap.
    const struct {
        const char *ProdukFk;
        const char *slotLine;
        QStringList lines;
    } cases[] = {
        {",601", "Siang : 12:00 - 13:00", {"Paracetamol 500 mg Tablet", "rke-1 Racikan"}},
        {",602", "Sore 18:00 - 19:00", {"Amoxicillin 500 mg Kapsul"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ProdukFk);
        const QStringList printed =
            pages(QByteArray("cetak-LabelFarmasiRekap-ceklis=r1&p=") + c.ProdukFk + "&view=false&user=Dewi", RecapLabelsRecap);
        ASSERT_EQ(printed.size(), 1);
        EXPECT_TRUE(printed.first().contains(QString::fromLatin1(c.slotLine))) << printed.first().toStdString();
        for (const QString &line : c.lines)
            EXPECT_TRUE(printed.first().contains(line)) << printed.first().toStdString();
        // The checklist shows no pharmacist, although r1 has the log entries that put one on its
        // slot recap.
        EXPECT_FALSE(printed.first().contains(QStringLiteral("Apoteker")));
    }
    // A comma without a number ticks nothing, so no label comes out.
    EXPECT_TRUE(pages("cetak-LabelFarmasiRekap-ceklis=r1&p=,&view=false&user=Dewi", RecapLabelsRecap).isEmpty());
}

TEST_F(RecapLabels, TheOutpatientRecapPrintsEveryLineOnItsOwnLabel)
{
    // Sent with view=true, yet the labels are expected in the printer folder.
    const QStringList r1 = pages("cetak-labelrekap-rajal=r1&view=true", RecapLabelsLabel);
    // Kept in print order, because names and pages are compared by index. The number in brackets
    // tells the two Paracetamol lines apart, 10 against 1.
    const QStringList names{"Amoxicillin 500 mg Kapsul (12.5)", "Paracetamol 500 mg Tablet (10)", "CTM 4 mg Tablet (1)",
                            "Paracetamol 500 mg Tablet (1)", "Salbutamol 2 mg Tablet (1)"};
    // Ends the test on a different count, since at(i) below would otherwise run out of range.
    ASSERT_EQ(r1.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(r1.at(i).contains(names.at(i))) << r1.at(i).toStdString();
        EXPECT_TRUE(r1.at(i).contains(QStringLiteral("B-12"))) << r1.at(i).toStdString();
    }
    // Each label carries its own line's usage note.
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(r1.at(i).contains(QStringLiteral("Sesudah makan")), i == 1) << r1.at(i).toStdString();
    EXPECT_TRUE(r1.at(1).contains(QStringLiteral("3 x Sehari 1 Tablet"))) << r1.at(1).toStdString();
    // The dash stands in the place of Sore: the three intakes are Pagi, Siang and Malam, the same
    // slots under which the slot recap lists Paracetamol.
    EXPECT_TRUE(r1.at(1).contains(QStringLiteral("Pagi Siang - Malam"))) << r1.at(1).toStdString();
    EXPECT_TRUE(pages("cetak-labelrekap-rajal=r2&view=false", RecapLabelsLabel).first().contains(QStringLiteral("RSP-0002")));
    // A first line without "x": every label still prints.
    const QStringList r3 = pages("cetak-labelrekap-rajal=r3&view=false", RecapLabelsLabel);
    ASSERT_EQ(r3.size(), 2);
    EXPECT_TRUE(r3.at(1).contains(QStringLiteral("1 x Sehari 1 Tablet")));
    // No label comes out for r4, while pages still checks that the usual answer was given.
    EXPECT_TRUE(pages("cetak-labelrekap-rajal=r4&view=false", RecapLabelsLabel).isEmpty());
    EXPECT_TRUE(previewTexts().isEmpty());
}
