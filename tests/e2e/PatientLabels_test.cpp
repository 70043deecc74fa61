// The patient labels and the photo key, asked over HTTP like the registration desk does;
// the labels are read back from the printed PDFs, their photos from the PDFs' images.
#include "tests/support/CameraPhotoTimes.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TestPictures.h"

#include <QDir>
#include <QImage>
#include <QProcess>

namespace {

// pdfinfo's "Pages" and "Page size" of the one PDF in a folder.
QStringList pagesAndSize(const QString &folder)
{
    // Gives an empty list unless the folder holds exactly one PDF, so a missing or extra print
    // fails the caller's comparison instead of an arbitrary file being measured.
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    if (pdfs.size() != 1)
        return {};
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QDir(folder).filePath(pdfs.first())});
    pdfinfo.waitForFinished();
    QStringList found;
    // A line such as "Pages:   3" is cut after its first colon and trimmed to "3". The result
    // keeps pdfinfo's own order, page count before page size, which the expected list has to
    // follow.
    for (const QString &line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")) || line.startsWith(QLatin1String("Page size:")))
            found << line.section(u':', 1).simplified();
    return found;
}

// Patient 1 has a red photo and two addresses, patient 2 none of either; the default
// photo is blue.
QString fixture()
{
    // %1 becomes patient 1's own photo and %2 the default one. The two-argument arg() replaces
    // both in one pass, so nothing inside the first literal can be taken for a placeholder.
    return QStringLiteral(
               "INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');"
               "INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, foto) VALUES"
               " (1, '000101', 'Ahmad Fauzi', 1, '1980-03-02', %1),"
               " (2, '000102', 'Siti Aminah', 2, '1991-12-24', NULL);"
               "INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Melati 5'), (2, 1, 'Jl. Kenanga 9');"
               "INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'dr. Budi');"
               "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectpegawaifk) VALUES"
               " ('p1', '2403050001', 1, '2024-03-05 08:15', 5), ('p2', '2403050002', 2, '2024-03-05 08:20', NULL);"
               "INSERT INTO photopasien_m VALUES (1, %2);")
        .arg(TestPictures::jpegLiteral(Qt::red), TestPictures::jpegLiteral(Qt::blue));
}

// Starts each test with the labels routed to the LabelPasien folder. useLabelPrinter changes that
// route for later requests too, until usePrinterFolder sets it back.
class PatientLabels : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(fixture());
        usePrinterFolder(QStringLiteral("LabelPasien"));
        DocumentTest::SetUp();
    }

    // Routes the labels to the label printer, whose name holds "ZT410".
    void useLabelPrinter() { setPrinterName(QStringLiteral("LabelPasien"), QStringLiteral("file:") + printerFolder(ZT410)); }

    // qty goes into the query as raw text, so spellings such as 2.5 or 1e400 reach the program as
    // typed. Returns the body of the answer.
    QByteArray ask(const QByteArray &key, const QByteArray &registration, const QByteArray &qty)
    {
        return request("/printvb/Pendaftaran?" + key + "=1&norec=" + registration + "&view=false&qty=" + qty);
    }

    // Deletes the PDFs of earlier requests; without it, tests that ask several times would count
    // old prints along with the new one.
    void clearPrinted(const QString &folder) const
    {
        const QDir printed(printerFolder(folder));
        for (const QString &file : printed.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(printed.filePath(file));
    }

    static constexpr const char *ZT410 = "ZT410";
    // The same body comes back when nothing is printed, so the tests compare it but judge the
    // printing itself by the folders.
    const QByteArray Answer = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
};

} // namespace

TEST_F(PatientLabels, EachLayoutPrintsQtyRowsOfItsLabels)
{
    const struct {
        const char *name;
        QByteArray key;
        bool labelPrinter;
        // Labels that one copy yields for patient 1: a sheet at qty 3 must show the name 3 x 4 =
        // 12 times, the label printer 3 x 2 = 6 times.
        int labelsPerCopy;
    } layouts[] = {
        {"sheet", "cetak-labelpasien", false, 4},
        {"label printer", "cetak-labelpasien", true, 2},
        {"label printer from the photo key", "cetak-labelpasien-satu", true, 2},
        {"photo labels, one whatever the addresses", "cetak-labelpasien-satu", false, 1},
    };
    for (const auto &layout : layouts) {
        // Pairs a qty with the copies expected of it; 2.5 has to give three, so the half is not
        // cut off.
        for (const auto &[qty, rows] : {std::pair{QByteArray("1"), 1}, {QByteArray("3"), 3}, {QByteArray("2.5"), 3}}) {
            SCOPED_TRACE(std::string(layout.name) + ", qty " + qty.constData());
            const QString folder = layout.labelPrinter ? QString::fromLatin1(ZT410) : QStringLiteral("LabelPasien");
            // The route is set afresh in every round because the last layout goes back to the
            // folder after two on the label printer.
            if (layout.labelPrinter)
                useLabelPrinter();
            else
                usePrinterFolder(QStringLiteral("LabelPasien"));
            clearPrinted(folder);

            EXPECT_EQ(ask(layout.key, "2403050001", qty), Answer);
            const QStringList printed = printedTexts(folder);
            ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
            EXPECT_EQ(printed[0].count(QStringLiteral("AHMAD FAUZI")), rows * layout.labelsPerCopy) << printed[0].toStdString();
            EXPECT_EQ(printed[0].count(QStringLiteral("000101")), rows * layout.labelsPerCopy);
            EXPECT_FALSE(printed[0].contains(QStringLiteral("SITI AMINAH")));
            // The label printer's roll holds one row of two labels, 100 by 25.4 mm, to a label.
            if (layout.labelPrinter)
                EXPECT_EQ(pagesAndSize(printerFolder(folder)),
                          (QStringList{QString::number(rows), QStringLiteral("283 x 72 pts")}));
            // The photo label has dates with dashes and the sex spelled out, where the others are
            // checked for the registration number and dates with slashes. It gives one label a
            // copy, so its counts are plain rows.
            if (layout.key == "cetak-labelpasien-satu" && !layout.labelPrinter) {
                // The first address only: the second is no label of its own.
                EXPECT_EQ(printed[0].count(QStringLiteral("JL. MELATI 5")), rows);
                EXPECT_FALSE(printed[0].contains(QStringLiteral("JL. KENANGA 9")));
                EXPECT_EQ(printed[0].count(QStringLiteral("02-03-1980")), rows);
                EXPECT_EQ(printed[0].count(QStringLiteral("Laki-laki")), rows);
            } else {
                EXPECT_EQ(printed[0].count(QStringLiteral("2403050001")), rows * layout.labelsPerCopy);
                EXPECT_EQ(printed[0].count(QStringLiteral("02/03/1980")), rows * layout.labelsPerCopy);
            }
        }
    }
}

TEST_F(PatientLabels, ACountBeyondTheLimitPrintsNothingTheSheetsTellingTheOperator)
{
    const struct {
        const char *name;
        QByteArray key;
        bool labelPrinter;
        bool told;
    } layouts[] = {
        {"sheet", "cetak-labelpasien", false, true},
        {"label printer", "cetak-labelpasien", true, true},
        {"photo labels", "cetak-labelpasien-satu", false, false},
    };
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.name);
        if (layout.labelPrinter)
            useLabelPrinter();
        else
            usePrinterFolder(QStringLiteral("LabelPasien"));
        // Past the range whatever the spelling, a double's own range included.
        for (const QByteArray qty : {QByteArray("40000"), QByteArray("1e400"), QByteArray("-1e400")}) {
            SCOPED_TRACE(qty.constData());
            // The output grows over the whole run, so the marker is counted before the request and
            // just the increase is judged.
            const qsizetype before = program.output().count(QStringLiteral("] 6 "));
            EXPECT_EQ(ask(layout.key, "2403050001", qty), Answer);
            // Both folders are checked whatever the route, so a job sent to the wrong printer is
            // noticed too. Nothing is cleared between rounds because no round may leave a PDF.
            EXPECT_TRUE(printedTexts(QString::fromLatin1(ZT410)).isEmpty());
            EXPECT_TRUE(printedTexts(QStringLiteral("LabelPasien")).isEmpty());
            EXPECT_EQ(program.output().count(QStringLiteral("] 6 ")), before + (layout.told ? 1 : 0))
                << program.output().toStdString();
        }
    }
}

// The default photo is asked for between two requests for patient 1's own, so a picture kept from
// the previous request would show up as the wrong colour.
TEST_F(PatientLabels, ThePhotoLabelShowsThePhotoOfThePatientAskedFor)
{
    const struct {
        const char *name;
        QByteArray registration;
        QRgb colour;
        // Three pictures a label, one label a copy though patient 1 has two addresses.
        int pictures;
    } cases[] = {
        {"own photo", "2403050001", qRgb(255, 0, 0), 3},
        {"default photo", "2403050002", qRgb(0, 0, 255), 3},
        {"own photo again", "2403050001", qRgb(255, 0, 0), 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearPrinted(QStringLiteral("LabelPasien"));
        EXPECT_EQ(ask("cetak-labelpasien-satu", c.registration, "1"), Answer);
        const QList<QImage> pictures = printedPictures(QStringLiteral("LabelPasien"));
        ASSERT_EQ(pictures.size(), c.pictures) << program.output().toStdString();
        for (const QImage &picture : pictures) {
            // JPEG coding shifts colours slightly, hence a pixel away from the edges and a
            // tolerance of 40 a channel: for red, 215 to 255 passes on the red channel and 0 to 40
            // on the others.
            const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            EXPECT_NEAR(centre.red(), qRed(c.colour), 40);
            EXPECT_NEAR(centre.green(), qGreen(c.colour), 40);
            EXPECT_NEAR(centre.blue(), qBlue(c.colour), 40);
        }
    }
}

// A camera's photo goes onto the labels as a JPEG of no more than 300 dpi of its place, so
// the labels stay small and quick to print.
TEST_F(PatientLabels, PrintsACamerasPhotoAsASmallJpegQuickly)
{
    CameraPhotoTimes times;
    // Guards the test's own premise: with a photo below 2 MiB, the file-size check further down
    // could pass even if the photo were embedded unchanged.
    ASSERT_GT(times.photo.size(), 2 * 1024 * 1024);
    // Stores the picture as patient 1's photo and empties the folder, so that prints of earlier
    // rounds are not counted.
    const auto givenPhoto = [&](const QByteArray &picture) {
        givenRows(QStringLiteral("UPDATE pasien_m SET foto = %1 WHERE id = 1;").arg(TestPictures::byteaLiteral(picture)));
        clearPrinted(QStringLiteral("LabelPasien"));
    };
    const auto print = [&] { EXPECT_EQ(ask("cetak-labelpasien-satu", "2403050001", "1"), Answer); };
    for (const char *round : {"first", "again", "third"}) {
        SCOPED_TRACE(round);
        times.round(givenPhoto, print);
        const QFileInfoList files = QDir(printerFolder(QStringLiteral("LabelPasien"))).entryInfoList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(files.size(), 1) << program.output().toStdString();
        EXPECT_LT(files.first().size(), 2 * 1024 * 1024);
        // Three pictures on the one label, whatever the patient's two addresses.
        const QList<PdfPictureEntry> pictures = pdfPictureList(files.first().filePath());
        ASSERT_EQ(pictures.size(), 3);
        for (const PdfPictureEntry &picture : pictures) {
            EXPECT_EQ(picture.encoding, "jpeg");
            // One above the 300 dpi limit, which leaves room for rounding in the listed
            // resolution.
            EXPECT_LE(picture.xPpi, 301);
            EXPECT_LT(picture.width, 4000);
        }
    }
    times.expectQuick();
}

// No patient is registered as 9999, so there is nothing to print. The caller still gets the usual
// answer, and the count of message markers must not grow.
TEST_F(PatientLabels, APhotoLabelOfNoRegistrationPrintsNothingAndStillAnswers)
{
    const qsizetype boxes = program.output().count(QStringLiteral("] "));
    EXPECT_EQ(ask("cetak-labelpasien-satu", "9999", "1"), Answer);
    EXPECT_TRUE(printedTexts(QStringLiteral("LabelPasien")).isEmpty());
    EXPECT_EQ(program.output().count(QStringLiteral("] ")), boxes) << "a message box: " << program.output().toStdString();
}

TEST_F(PatientLabels, ThePhotoKeyAnswersItsStatusAndACancelledDialogStoresNothing)
{
    // Patient 2 is used because the fixture leaves that photo NULL, so a value found there
    // afterwards came from this request.
    EXPECT_EQ(request("/printvb/Pendaftaran?simpan-foto-pasien=1&id=2&url=x&view=true"),
              QByteArray(R"({"Status":"nampil atuh!!","by":"ul@norwik & odar"})"));
    EXPECT_TRUE(program.output().contains(QStringLiteral("[Open Image File....] file dialog cancelled")))
        << program.output().toStdString();
    // The check runs inside the database: the block changes nothing and raises an error if patient
    // 2 has a photo by now.
    givenRows(QStringLiteral("DO $$ BEGIN IF (SELECT foto FROM pasien_m WHERE id = 2) IS NOT NULL"
                             " THEN RAISE EXCEPTION 'a photo was stored'; END IF; END $$;"));
}
