// The patient card, requested over HTTP like the registration desk does, printed as
// plain text on the card printer and read back from the PDF.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QProcess>

namespace {

const char *const Fixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m VALUES (15, '00123456', 'AHMAD FAUZI', 1), (16, '654321', 'SRI HANDAYANI', 2),
                            (17, 'RM-0017', 'BUKAN ANGKA', 1), (18, '777', 'TANPA KELAMIN', NULL);
)";

const QByteArray Printing = R"({"Status":"Sedang Dicetak!!"})";

class PatientCard : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(Fixture));
        DocumentTest::SetUp();
    }

    QByteArray card(const QByteArray &id) { return request("/printvb/Pendaftaran?cetak-kartupasien=1&id=" + id); }

    // Points "KartuPasien" at a folder of its own and returns what was printed there.
    void printCardsOn(const QString &folder) { setPrinterName(QStringLiteral("KartuPasien"), QStringLiteral("file:") + printerFolder(folder)); }
    QStringList printedOn(const QString &folder) const { return pdfTexts(printerFolder(folder)); }

    // The width and height of each picture in the PDFs of a folder, as pdfimages lists them.
    QStringList picturesOn(const QString &folder) const
    {
        QStringList sizes;
        for (const QFileInfo &file : QDir(printerFolder(folder)).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            QProcess pdfimages;
            pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file.filePath()});
            pdfimages.waitForFinished();
            const QStringList rows = QString::fromUtf8(pdfimages.readAllStandardOutput()).split(u'\n');
            for (const QString &row : rows.mid(2)) {
                const QStringList columns = row.simplified().split(u' ');
                if (columns.size() > 4)
                    sizes << columns.at(3) + u'x' + columns.at(4);
            }
        }
        return sizes;
    }

    // The non-empty lines of a card as pdftotext lays them out.
    static QStringList linesOf(const QString &text)
    {
        QStringList lines;
        for (const QString &line : text.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        return lines;
    }
};

TEST_F(PatientCard, PrintsNumberAndNameWithSexOnTheCardPrinter)
{
    printCardsOn(QStringLiteral("kartuA"));
    EXPECT_EQ(card("15"), Printing);

    const QStringList cards = printedOn(QStringLiteral("kartuA"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(linesOf(cards.at(0)), (QStringList{QStringLiteral("00123456"), QStringLiteral("AHMAD FAUZI ( L )")}));
    EXPECT_EQ(picturesOn(QStringLiteral("kartuA")), QStringList{QStringLiteral("425x35")}) << "the barcode";
}

TEST_F(PatientCard, RefusedCardsPrintNothingAndNeverJoinTheNextCard)
{
    printCardsOn(QStringLiteral("kartuA"));
    for (const QByteArray id : {"999", "17", "18", "abc"}) {
        SCOPED_TRACE(id.constData());
        EXPECT_EQ(card(id), Printing);
    }
    EXPECT_TRUE(printedOn(QStringLiteral("kartuA")).isEmpty());

    EXPECT_EQ(card("16"), Printing);
    const QStringList cards = printedOn(QStringLiteral("kartuA"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(linesOf(cards.at(0)), (QStringList{QStringLiteral("654321"), QStringLiteral("SRI HANDAYANI ( P )")}));
}

TEST_F(PatientCard, ChosenPrinterStaysCurrentWhenALaterSettingNamesNoPrinter)
{
    printCardsOn(QStringLiteral("kartuA"));
    EXPECT_EQ(card("15"), Printing);
    printCardsOn(QStringLiteral("kartuB"));
    EXPECT_EQ(card("16"), Printing);
    setPrinterName(QStringLiteral("KartuPasien"), QStringLiteral("Printer Yang Tidak Ada"));
    EXPECT_EQ(card("15"), Printing);

    EXPECT_EQ(printedOn(QStringLiteral("kartuA")).size(), 1);
    const QStringList onB = printedOn(QStringLiteral("kartuB"));
    ASSERT_EQ(onB.size(), 2);
    EXPECT_TRUE(onB.at(0).contains(QStringLiteral("SRI HANDAYANI")));
    EXPECT_TRUE(onB.at(1).contains(QStringLiteral("AHMAD FAUZI")));
}

} // namespace
