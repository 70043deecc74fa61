/*
 * Writes four pictures into a one-page PDF through PdfPageSink, then reads them back with PDF
 * tools to check their encoding, pixel size and content. The pictures pass from encoded bytes
 * through JpegSources::decode, or from the barcode painter, into boxes on the page. The order of
 * the cases matters throughout: the lists read back are matched to it by index.
 */
#include "printing/engine/Barcode128Picture.h"
#include "printing/engine/Code128.h"
#include "printing/engine/JpegSources.h"
#include "printing/engine/ReportPage.h"
#include "printing/output/PdfPageSink.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TestPictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One page with each picture drawn in its box (millimetres).
QString writtenWith(const QTemporaryDir &folder, const QList<std::pair<QImage, QRectF>> &pictures)
{
    ReportPage page;
    page.size = QSizeF(210, 297);
    for (const auto &[picture, rect] : pictures) {
        PageItem item;
        item.kind = PageItem::Kind::Picture;
        item.rect = rect;
        item.picture = picture;
        item.stretch = true;
        page.items << item;
    }
    const QString path = folder.filePath("pictures.pdf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    PdfPageSink sink(file, "pictures");
    sink.addPage(page);
    // The file's buffer reaches the disk when the local QFile closes on return, so the path is
    // handed out only for a whole PDF.
    sink.finish();
    return path;
}

// The JPEG files of a PDF's pictures as pdfimages takes them out, byte for byte.
QList<QByteArray> jpegsIn(const QString &pdf)
{
    QTemporaryDir folder;
    QProcess::execute("pdfimages", {"-j", pdf, folder.filePath("picture")});
    QList<QByteArray> jpegs;
    // Sorting by name follows the numbers pdfimages gives its files, which keeps the JPEGs in the
    // order of the pictures.
    for (const QString &name : QDir(folder.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        jpegs << file.readAll();
    }
    return jpegs;
}

TEST(PdfPictures, APhotoIsWrittenAtMostAtThreeHundredDotsAnInchAndAsTheJpegItCameAs)
{
    QTemporaryDir folder;
    const QByteArray smallJpeg = TestPictures::encoded(TestPictures::cameraPhoto({300, 400}), "JPEG");
    const QImage camera = JpegSources::decode(TestPictures::encoded(TestPictures::cameraPhoto({4000, 2650}), "JPEG"));
    const QImage pngPhoto = JpegSources::decode(TestPictures::encoded(TestPictures::cameraPhoto({2000, 1500}), "PNG"));
    const QImage barcode = Barcode128Picture::draw(Code128::widths("00123456"));
    // For the camera's photo, 60 mm at 300 dpi are 708.7 pixels, taken as 709, and 709 × 2650 /
    // 4000 gives 469: the height follows the photo's proportions, not the 473 its box would allow.
    const struct {
        const char *what;
        QImage picture;
        QRectF rect;
        const char *encoding;
        QSize written;
    } cases[] = {
        // 300 × 400 pixels on 30 × 40 mm are 254 dpi: the JPEG as it came.
        {"a small JPEG", JpegSources::decode(smallJpeg), {10, 10, 30, 40}, "jpeg", {300, 400}},
        // A camera's photo on 60 × 40 mm: 709 × 469 pixels, a JPEG still.
        {"a camera's JPEG", camera, {50, 10, 60, 40}, "jpeg", {709, 469}},
        {"a photo that came as PNG", pngPhoto, {120, 10, 40, 30}, "image", {473, 355}},
        // 425 pixels on 20 mm are 540 dpi: a barcode keeps every one of them, without loss.
        {"a barcode", barcode, {10, 60, 20, 4}, "image", {425, 35}},
    };
    QList<std::pair<QImage, QRectF>> pictures;
    for (const auto &c : cases)
        pictures.append({c.picture, c.rect});
    const QString pdf = writtenWith(folder, pictures);

    const QList<PdfPictureEntry> entries = pdfPictureList(pdf);
    // The loop below indexes the cases by entry, so a surplus entry must stop the test here.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(entries[i].encoding, cases[i].encoding);
        EXPECT_EQ(QSize(entries[i].width, entries[i].height), cases[i].written);
        // Whole pixels can pass 300 slightly: 355 on 30 mm are 300.6 dpi. The barcode is exempt
        // because it keeps its 540.
        if (QString(cases[i].what) != "a barcode")
            EXPECT_LE(entries[i].xPpi, 301);
    }
    const QList<QByteArray> jpegs = jpegsIn(pdf);
    ASSERT_EQ(jpegs.size(), 2);
    EXPECT_EQ(jpegs[0], smallJpeg);
    const QList<QImage> extracted = pdfPictures(pdf);
    ASSERT_EQ(extracted.size(), 4);
    // Both sides become grey first, so only the pixel values count, not the format the extraction
    // chose.
    EXPECT_EQ(extracted[3].convertToFormat(QImage::Format_Grayscale8), barcode.convertToFormat(QImage::Format_Grayscale8));
    // The smaller photo still shows the photo: its middle has the colour of the camera's.
    const QColor before = camera.pixelColor(camera.width() / 2, camera.height() / 2);
    const QColor after = extracted[1].pixelColor(extracted[1].width() / 2, extracted[1].height() / 2);
    // Scaling and JPEG loss shift colours a little, hence a tolerance instead of equality.
    EXPECT_NEAR(after.red(), before.red(), 24);
    EXPECT_NEAR(after.green(), before.green(), 24);
    EXPECT_NEAR(after.blue(), before.blue(), 24);
}

} // namespace
