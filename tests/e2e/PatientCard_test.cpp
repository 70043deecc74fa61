// The patient card, requested over HTTP like the registration desk does, printed as
// plain text on the card printer and read back from the PDF.
#include "printing/engine/Code128.h"
#include "tests/support/CupsSandbox.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"
#include "tests/support/PdfPages.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const char *const PatientCardFixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P'), (3, 'Tidak Diketahui', NULL);
INSERT INTO pasien_m VALUES (15, '00123456', 'AHMAD FAUZI', 1), (16, '654321', 'SRI HANDAYANI', 2),
                            (17, 'RM-0017', 'BUKAN ANGKA', 1), (18, '777', 'TANPA KELAMIN', NULL),
                            (19, '001234567890123456789', 'NOMOR PANJANG', 2),
                            (20, '0012345678', 'MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA PRAWIRANEGARA', 1),
                            (21, '0012345679', 'NURUL AINI KHAIRUNNISA PRAMESWARI WULANDARI PUTRI KUSUMAWARDANI', 2),
                            (22, '0012345680', 'TANPA SINGKATAN', 3);
)";

const QByteArray PatientCardPrinting = R"({"Status":"Sedang Dicetak!!"})";

class PatientCard : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(PatientCardFixture));
        DocumentTest::SetUp();
    }

    QByteArray card(const QByteArray &id) { return request("/printvb/Pendaftaran?cetak-kartupasien=1&id=" + id); }

    // Points "KartuPasien" at a folder of its own and returns what was printed there.
    void printCardsOn(const QString &folder) { setPrinterName(QStringLiteral("KartuPasien"), QStringLiteral("file:") + printerFolder(folder)); }
    QStringList printedOn(const QString &folder) const { return pdfTexts(printerFolder(folder)); }

    // The bars and spaces of a Code 128 symbol as its columns of pixels: 1 for a bar.
    static QString columnsOf(const QString &widths)
    {
        QString columns;
        bool bar = true;
        for (const QChar digit : widths) {
            columns += QString(digit.digitValue(), bar ? u'1' : u'0');
            bar = !bar;
        }
        return columns;
    }
    static QString columnsOf(const QImage &picture, int row)
    {
        QString columns;
        for (int x = 0; x < picture.width(); ++x)
            columns += qGray(picture.pixel(x, row)) < 128 ? u'1' : u'0';
        return columns;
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
    EXPECT_EQ(card("15"), PatientCardPrinting);

    const QStringList cards = printedOn(QStringLiteral("kartuA"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(linesOf(cards.at(0)), (QStringList{QStringLiteral("00123456"), QStringLiteral("AHMAD FAUZI ( L )")}));

    // The barcode encodes the number without its leading zeros.
    const QList<QImage> pictures = printedPictures(QStringLiteral("kartuA"));
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.at(0).size(), QSize(425, 35));
    const QString symbol = columnsOf(Code128::widths(QStringLiteral("123456")));
    EXPECT_EQ(columnsOf(pictures.at(0), 20), QString(20, u'0') + symbol + QString(425 - 20 - symbol.size(), u'0'));
}

// The rows of pixels between the lowest ink above the barcode and the barcode's top, on the
// card drawn at 200 dpi: the barcode's rows are the first run of identical inked rows.
// The card drawn by poppler at 200 dpi, in grey.
QImage cardPicture(const QString &pdf)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("card"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-gray"),
                                                QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    EXPECT_TRUE(pdftoppm.waitForFinished(Patience::UntilHungMs));
    return QImage(png + QStringLiteral(".png"));
}

// How many rows of the card's bottom edge hold no ink.
int blankRowsAtTheBottom(const QImage &page)
{
    int blank = 0;
    for (int y = page.height() - 1; y >= 0; --y, ++blank)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                return blank;
    return blank;
}

int rowsAboveBarcode(const QImage &page)
{
    const auto row = [&](int y) {
        QString pixels;
        for (int x = 0; x < page.width(); ++x)
            pixels += qGray(page.pixel(x, y)) < 128 ? u'1' : u'0';
        return pixels;
    };
    constexpr int BarcodeRows = 40;
    for (int top = 0; top + BarcodeRows < page.height(); ++top) {
        const QString bars = row(top);
        bool barcode = bars.contains(u'1');
        for (int below = 1; barcode && below < BarcodeRows; ++below)
            barcode = row(top + below) == bars;
        if (!barcode)
            continue;
        // The barcode's top edge, drawn lighter, inks only where its bars stand.
        const auto onlyBars = [&](const QString &pixels) {
            for (int x = 0; x < pixels.size(); ++x)
                if (pixels[x] == u'1' && bars[x] != u'1')
                    return false;
            return true;
        };
        int y = top - 1;
        while (y >= 0 && row(y).contains(u'1') && onlyBars(row(y)))
            --y;
        int blank = 0;
        for (; y >= 0 && !row(y).contains(u'1'); --y)
            ++blank;
        return blank;
    }
    return -1;
}

TEST_F(PatientCard, ALongNameWrapsAtAWordWithItsSexAndClearOfTheBarcode)
{
    printCardsOn(QStringLiteral("kartuA"));
    const QString folder = printerFolder(QStringLiteral("kartuA"));
    const struct {
        const char *id, *name;
    } cases[] = {{"15", "AHMAD FAUZI ( L )"},
                 {"20", "MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA PRAWIRANEGARA ( L )"},
                 {"21", "NURUL AINI KHAIRUNNISA PRAMESWARI WULANDARI PUTRI KUSUMAWARDANI ( P )"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        removePdfs(folder);
        EXPECT_EQ(card(c.id), PatientCardPrinting);
        const QStringList cards = printedOn(QStringLiteral("kartuA"));
        ASSERT_EQ(cards.size(), 1);
        const QStringList lines = linesOf(cards.at(0));
        ASSERT_GE(lines.size(), 2);
        ASSERT_LE(lines.size(), 3);
        // Whole words on at most two lines, the sex never on a line of its own.
        EXPECT_EQ(lines.mid(1).join(u' '), QString::fromLatin1(c.name));
        EXPECT_NE(lines.last().left(1), QStringLiteral("("));
        // The continuation line hangs under the name's first letter.
        const QStringList laidOut = cards.at(0).split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() == 3) {
            const auto indentOf = [&](const QString &line) {
                const QString found = *std::find_if(laidOut.begin(), laidOut.end(), [&](const QString &l) { return l.trimmed() == line; });
                return found.indexOf(line);
            };
            EXPECT_EQ(indentOf(lines.at(1)), indentOf(lines.at(2)));
        }
        const QFileInfoList pdfs = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        // 2 mm at 200 dpi, the barcode whole on the card (1 mm clear of its edge), and it still reads.
        const QImage page = cardPicture(pdfs.first().filePath());
        EXPECT_GE(rowsAboveBarcode(page), 15);
        EXPECT_GE(blankRowsAtTheBottom(page), 7);
        EXPECT_EQ(pdfBarcodes(pdfs.first().filePath()).size(), 1);
    }
}

TEST_F(PatientCard, TheBarcodeEncodesTheNumbersValueAndALongNumberDigitForDigit)
{
    printCardsOn(QStringLiteral("kartuA"));
    const struct {
        const char *id;
        const char *encoded;
    } cases[] = {{"15", "123456"}, {"16", "654321"}, {"19", "1234567890123456789"}};
    const QString folder = printerFolder(QStringLiteral("kartuA"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        removePdfs(folder);
        EXPECT_EQ(card(c.id), PatientCardPrinting);
        const QList<QImage> pictures = printedPictures(QStringLiteral("kartuA"));
        ASSERT_FALSE(pictures.isEmpty());
        const QString symbol = columnsOf(Code128::widths(QString::fromLatin1(c.encoded)));
        EXPECT_EQ(columnsOf(pictures.last(), 20), QString(20, u'0') + symbol + QString(425 - 20 - symbol.size(), u'0'));
        // And a scanner reads that value off the printed card.
        const QFileInfoList pdfs = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        EXPECT_EQ(pdfBarcodes(pdfs.first().filePath()), QStringList{QString::fromLatin1(c.encoded)});
    }
    EXPECT_TRUE(printedOn(QStringLiteral("kartuA")).last().contains(QStringLiteral("001234567890123456789")));
}

TEST_F(PatientCard, PrintsTheNameAloneWhereTheSexHasNoShortText)
{
    printCardsOn(QStringLiteral("kartuA"));
    EXPECT_EQ(card("22"), PatientCardPrinting);

    const QStringList cards = printedOn(QStringLiteral("kartuA"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(linesOf(cards.at(0)), (QStringList{QStringLiteral("0012345680"), QStringLiteral("TANPA SINGKATAN")}));
}

TEST_F(PatientCard, RefusedCardsPrintNothingAndNeverJoinTheNextCard)
{
    printCardsOn(QStringLiteral("kartuA"));
    for (const QByteArray id : {"999", "17", "18", "abc"}) {
        SCOPED_TRACE(id.constData());
        EXPECT_EQ(card(id), PatientCardPrinting);
    }
    EXPECT_TRUE(printedOn(QStringLiteral("kartuA")).isEmpty());

    EXPECT_EQ(card("16"), PatientCardPrinting);
    const QStringList cards = printedOn(QStringLiteral("kartuA"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(linesOf(cards.at(0)), (QStringList{QStringLiteral("654321"), QStringLiteral("SRI HANDAYANI ( P )")}));
}

TEST_F(PatientCard, ChosenPrinterStaysCurrentWhenALaterSettingNamesNoPrinter)
{
    printCardsOn(QStringLiteral("kartuA"));
    EXPECT_EQ(card("15"), PatientCardPrinting);
    printCardsOn(QStringLiteral("kartuB"));
    EXPECT_EQ(card("16"), PatientCardPrinting);
    setPrinterName(QStringLiteral("KartuPasien"), QStringLiteral("Printer Yang Tidak Ada"));
    EXPECT_EQ(card("15"), PatientCardPrinting);

    EXPECT_EQ(printedOn(QStringLiteral("kartuA")).size(), 1);
    const QStringList onB = printedOn(QStringLiteral("kartuB"));
    ASSERT_EQ(onB.size(), 2);
    EXPECT_TRUE(onB.at(0).contains(QStringLiteral("SRI HANDAYANI")));
    EXPECT_TRUE(onB.at(1).contains(QStringLiteral("AHMAD FAUZI")));
}

TEST_F(PatientCard, ACardTheQueueRejectsIsAFailureLineInTheLog)
{
    SKIP_WITHOUT_CUPS_SANDBOX();
    const QString queue = CupsSandbox::rejectingQueue();
    setPrinterName(QStringLiteral("KartuPasien"), queue);
    EXPECT_EQ(card("15"), PatientCardPrinting);
    const QString line =
        QStringLiteral("printer key KartuPasien: KartuPasien: the printer \"%1\" is not accepting jobs").arg(queue);
    const QString logged = program.waitForLogLineWith(line);
    EXPECT_TRUE(logged.contains(QStringLiteral(", -1, , 5, 0, FAILED, :1237/printvb/Pendaftaran ")))
        << logged.toStdString() << "\n" << program.log().toStdString();
    EXPECT_TRUE(program.output().contains(line)) << program.output().toStdString();
    EXPECT_TRUE(CupsSandbox::jobsTitled(queue, QStringLiteral("KartuPasien")).isEmpty());
}

// With no printer to stay on (the print scheduler cannot be reached, so there is no
// default either), a card says what the other documents say of the printer it asked for.
TEST_F(PatientCard, WithoutACurrentPrinterTheCardSaysWhyItsPrinterCannotTakeIt)
{
    program.stop();
    program.setEnvironment(QStringLiteral("CUPS_SERVER"), QDir(program.root()).filePath(QStringLiteral("no-cups.sock")));
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    ASSERT_TRUE(client.connectTo(program.port()));
    // A "file:" without a folder is a queue's name, which only the scheduler could know.
    for (const QString &printer : {QStringLiteral("file:"), QStringLiteral("Kartu-Lantai-1")}) {
        SCOPED_TRACE(printer.toStdString());
        setPrinterName(QStringLiteral("KartuPasien"), printer);
        EXPECT_EQ(card("15"), PatientCardPrinting);
        const QString logged = program.waitForLogLineWith(
            QStringLiteral("printer key KartuPasien: KartuPasien: the printer \"%1\" did not get the job: the print scheduler ")
                .arg(printer));
        EXPECT_TRUE(logged.contains(QStringLiteral(", 5, 0, FAILED, "))) << program.log().toStdString();
        EXPECT_TRUE(logged.endsWith(QStringLiteral("no-cups.sock cannot be reached"))) << logged.toStdString();
    }
    EXPECT_TRUE(program.logLines().filter(QStringLiteral("no printer is installed")).isEmpty()) << program.log().toStdString();
}

} // namespace
