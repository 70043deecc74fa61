/*
 * Checks printing from report to paper: pages are sent to a printer or sink, and the PDFs that
 * come out are read back as text, word boxes, pictures and pixels. Two sources feed the tests.
 * salesReport fills a definition with twelve known rows, so totals and page numbers can be
 * foretold; samplePages builds pages item by item, to compare two PDF writers on the same input.
 * Jobs go to "file:" printers inside temporary folders, so a job can be checked by the files it
 * leaves. Tests that write below the drive root point it at their own folder first.
 */
#include "data/ProgramPaths.h"
#include "printing/engine/Barcode128Picture.h"
#include "printing/engine/Code128.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportFonts.h"
#include "printing/engine/ReportPage.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/HeadlessPreview.h"
#include "printing/output/PdfPageSink.h"
#include "printing/output/PlainTextPrinter.h"
#include "printing/output/RawPrintJob.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/output/ReportPrinters.h"
#include "printing/shell/ReportPreview.h"
#include "printing/output/EmbeddedFace.h"
#include "printing/output/FontText.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrintedWords.h"
#include "text/Failure.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

std::unique_ptr<ReportDesigner> salesReport()
{
    // The locale decides how amounts read on paper. The twelve prices add up to 1000 * (1 + 2 +
    // ... + 12) = 78000, which Indonesian format writes as "78.000", the total a test below looks
    // for.
    RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    auto report = DefinitionReader::readFile(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/groups.json");
    QList<QVariantList> rows;
    for (int line = 1; line <= 12; ++line)
        rows << QVariantList{line <= 6 ? "Anggrek" : "Bougenvil", QStringLiteral("Produk %1").arg(line), 1000.0 * line};
    report->Database().setRows(ReportRows({"ruangan", "produk", "harga"}, rows));
    return report;
}

// The page number each page shows in its header ("KEPALA ... N dari M").
QList<int> pageNumbersOf(const QStringList &pages)
{
    QList<int> numbers;
    for (const QString &page : pages) {
        // Looks at the first six lines only, then cuts out what stands between "KEPALA" and
        // "dari": "KEPALA 2 dari 3" leaves " 2 ", which becomes 2. Where no such number is found,
        // toInt gives 0, so a broken header shows up as a wrong page number rather than a missing
        // entry.
        const QString header = page.section('\n', 0, 5).section("KEPALA", 1).section("dari", 0, 0);
        numbers << header.trimmed().toInt();
    }
    return numbers;
}

QStringList reportPrintingPdfsIn(const QString &folder)
{
    // Gives bare file names in name order; callers put the folder in front before opening one.
    return QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// A font of the reports, as a definition names it.
QFont reportFont(const QString &family, double size, bool bold = false, bool italic = false, bool underline = false)
{
    return ReportFonts::font(family, size, bold, italic, underline);
}

// Pages with each kind of item: texts in the report fonts (bold, italic, underlined, grey,
// a check mark from a fallback font, ligatures, wrapped, aligned, cut to a narrow box),
// lines, boxes, a barcode and a half-transparent picture, on an upright and a turned sheet.
QList<ReportPage> samplePages()
{
    // Leaves the item's kind alone, so these items rely on PageItem starting out as text.
    const auto text = [](ReportPage &page, const QRectF &rect, const QString &words, const QFont &font, int flags,
                         const QColor &color = Qt::black) {
        PageItem item;
        item.rect = rect;
        item.text = words;
        item.font = font;
        item.flags = flags;
        item.color = color;
        page.items << item;
    };
    // The default fill is an invalid QColor, which stands for no colour at all and differs from
    // black or white.
    const auto shape = [](ReportPage &page, PageItem::Kind kind, const QRectF &rect, double width,
                          const QColor &fill = QColor()) {
        PageItem item;
        item.kind = kind;
        item.rect = rect;
        item.lineWidth = width;
        item.fill = fill;
        page.items << item;
    };
    ReportPage receipt;
    receipt.size = QSizeF(210, 148);
    text(receipt, {10, 8, 190, 8}, "KWITANSI PEMBAYARAN", reportFont("Tahoma", 14, true), Qt::AlignHCenter);
    text(receipt, {10, 20, 45, 12}, "Nama Pasien: Ni Luh Putu Ayu Wulandari Kusumaningrum",
         reportFont("Tahoma", 9), Qt::TextWordWrap);
    text(receipt, {130, 20, 70, 5}, "Rp 1.234.567,00", reportFont("Arial", 10, true), Qt::AlignRight);
    text(receipt, {10, 36, 40, 5}, QString::fromUtf8("✓ Lunas ✓"), reportFont("Arial", 10), 0);
    text(receipt, {60, 36, 60, 5}, "Rincian Biaya", reportFont("Times New Roman", 11, false, false, true), 0);
    text(receipt, {10, 44, 30, 5}, "Terbilang: satu juta dua ratus tiga puluh empat ribu",
         reportFont("Tahoma", 9), Qt::AlignLeft);
    text(receipt, {60, 44, 140, 5}, "Sertifikat office affiliation efficient", reportFont("Verdana", 9), 0,
         QColor("#808080"));
    text(receipt, {10, 52, 80, 10}, "Dicetak oleh:\nKasir 2", reportFont("Courier New", 8, false, true),
         Qt::AlignVCenter | Qt::AlignRight);
    // Tahoma has no italic, and the check mark's face in a bold serif text no bold: Qt slants
    // and thickens them itself.
    text(receipt, {95, 52, 100, 5}, "# DUA RATUS ENAM PULUH LIMA RIBU RUPIAH #", reportFont("Tahoma", 9, true, true), 0);
    text(receipt, {95, 58, 100, 5}, QString::fromUtf8("Diperiksa ✓"), reportFont("Times New Roman", 10, true), 0);
    // A line is given by its rectangle: zero height makes this one horizontal, zero width makes
    // the next one vertical.
    shape(receipt, PageItem::Kind::Line, {10, 65, 190, 0}, 0.3);
    shape(receipt, PageItem::Kind::Line, {105, 65, 0, 20}, 0.5);
    shape(receipt, PageItem::Kind::Box, {10, 70, 60, 12}, 0.2);
    shape(receipt, PageItem::Kind::Box, {75, 70, 25, 12}, 0.4, QColor("#d0d0d0"));
    shape(receipt, PageItem::Kind::Box, {120, 70, 30, 8}, 0, QColor(200, 40, 40));
    // The barcode and then the logo must stay the last two items of this page: the picture
    // comparison finds the barcode by counting back from the end.
    PageItem barcode;
    barcode.kind = PageItem::Kind::Picture;
    barcode.rect = {10, 90, 80, 8};
    barcode.stretch = true;
    barcode.picture = Barcode128Picture::draw(Code128::widths("00123456"));
    receipt.items << barcode;
    QImage logo(60, 40, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first; the ellipse's alpha of 160 out
    // of 255 then gives the half-transparent case.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setBrush(QColor(20, 110, 60, 160));
    painter.drawEllipse(QRect(5, 5, 50, 30));
    painter.end();
    // Starts as a copy of the barcode item to keep its kind; rectangle, stretching and image are
    // then replaced.
    PageItem picture = barcode;
    picture.rect = {150, 88, 50, 50};
    picture.stretch = false;
    picture.picture = logo;
    receipt.items << picture;

    ReportPage list;
    list.number = 2;
    list.size = QSizeF(297, 210);
    text(list, {10, 10, 277, 6}, "DAFTAR PASIEN RAWAT INAP", reportFont("Tahoma", 12, true), Qt::AlignHCenter);
    // Rows are 6 apart from 20 on, so the twentieth starts at 20 + 6 * 19 = 134 and ends at 140,
    // well inside the height of 210.
    for (int row = 0; row < 20; ++row)
        text(list, {10, 20.0 + 6 * row, 277, 6},
             QStringLiteral("%1. Pasien Nomor %2 Bangsal Anggrek").arg(row + 1).arg(1000 + row),
             reportFont("Arial", 9), 0);
    return {receipt, list};
}

// Takes any PageSink, so both writers get the same pages in the same order. Finishing the sink is
// left to the caller.
void writeSamples(PageSink &sink)
{
    for (const ReportPage &page : samplePages())
        sink.addPage(page);
}

// The report's pages as our writer writes them and as Qt's writer draws them with PagePainter.
void writeBothWays(const QString &ours, const QString &qts)
{
    QFile file(ours);
    // In a helper, a failed ASSERT leaves only the helper; the calling test goes on with whatever
    // files exist.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    PdfPageSink pdf(file, "samples");
    writeSamples(pdf);
    // The sink writes into the file it was given, so it has to finish before the file is closed.
    pdf.finish();
    file.close();
    QPdfWriter writer(qts);
    // Set before the sink is built on the writer, so that the sink meets the resolution
    // TextMeasure works with from the start.
    writer.setResolution(TextMeasure::Resolution);
    PaintedPageSink painted(writer);
    writeSamples(painted);
    ASSERT_TRUE(painted.finish());
}

QImage rendered(const QString &pdf, int page)
{
    QTemporaryDir folder;
    // With -singlefile the picture is called page.png, without a page number in its name. At 80
    // dots per inch the 210 by 148 mm sheet becomes about 661 by 466 pixels.
    QProcess::execute("pdftoppm", {"-r", "80", "-gray", "-f", QString::number(page), "-l", QString::number(page),
                                   "-singlefile", "-png", pdf, folder.filePath("page")});
    // The picture is loaded into memory here, before the temporary folder is removed on return.
    // Grayscale8 keeps one byte per pixel, which lets the caller index a scan line by x.
    return QImage(folder.filePath("page.png")).convertToFormat(QImage::Format_Grayscale8);
}

TEST(ReportPrinting, PdfWriterPrintsWhatQtsWriterDraws)
{
    QTemporaryDir folder;
    const QString ours = folder.filePath("ours.pdf"), qts = folder.filePath("qt.pdf");
    writeBothWays(ours, qts);

    const PrintedWords expected = PrintedWords::of(qts), printed = PrintedWords::of(ours);
    EXPECT_EQ(printed.pages(), expected.pages());
    // Qt's writer reads a ligature as its ligature character (U+FB01 for "fi"); ours as the
    // letters it joins.
    EXPECT_EQ(printed.text(), expected.text().normalized(QString::NormalizationForm_KC));
    EXPECT_TRUE(printed.text().contains("Sertifikat office affiliation efficient")) << printed.text().toStdString();
    EXPECT_TRUE(printed.text().contains(QString::fromUtf8("✓ Lunas ✓"))) << printed.text().toStdString();
    // Words are compared by position in the list, so unequal counts must stop the test before the
    // loop indexes both lists.
    ASSERT_EQ(printed.words().size(), expected.words().size());
    for (qsizetype i = 0; i < printed.words().size(); ++i) {
        const QRectF a = printed.words()[i].box, b = expected.words()[i].box;
        SCOPED_TRACE(printed.words()[i].text.toStdString());
        EXPECT_NEAR(a.left(), b.left(), 0.05);
        EXPECT_NEAR(a.right(), b.right(), 0.05);
        EXPECT_NEAR(a.top(), b.top(), 0.05);
        EXPECT_NEAR(a.bottom(), b.bottom(), 0.05);
    }

    // Every picture as it was, pixel for pixel.
    const QList<QImage> pictures = pdfPictures(ours);
    // samplePages builds its items afresh on each call, with the same content, so this is the same
    // input the writers got.
    const QList<PageItem> items = samplePages().first().items;
    ASSERT_EQ(pictures.size(), 3); // the barcode, the logo and the logo's transparency
    // The barcode is the second item from the end of the first sheet. Both sides are turned to
    // grey first, since a picture read from a PDF need not come back in the format it went in
    // with.
    EXPECT_EQ(pictures[0].convertToFormat(QImage::Format_Grayscale8),
              items[items.size() - 2].picture.convertToFormat(QImage::Format_Grayscale8));

    // The sheets look the same: no more than antialiasing tells them apart.
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QImage a = rendered(ours, page), b = rendered(qts, page);
        ASSERT_EQ(a.size(), b.size());
        // A pixel counts as differing when its grey values are more than 48 of 255 apart: 200
        // against 150 counts, 200 against 160 does not. The comparison adds 0 or 1, and up to 19
        // such pixels are let through on a sheet.
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += qAbs(a.constScanLine(y)[x] - b.constScanLine(y)[x]) > 48;
        EXPECT_LT(differing, 20);
    }
}

TEST(ReportPrinting, FontSubsetsKeepOnlyTheGlyphsDrawn)
{
    for (const QFont &face : {reportFont("Tahoma", 9), reportFont("Verdana", 9)}) {
        const QRawFont raw = QRawFont::fromFont(face);
        // Names the face that was really found, since the font system may put another in place of
        // the family asked for.
        SCOPED_TRACE(raw.familyName().toStdString());
        const auto embedded = EmbeddedFace::of(raw);
        ASSERT_TRUE(embedded);
        ASSERT_EQ(embedded->outlines(), EmbeddedFace::Outlines::TrueType);
        // "é" is built from "e" and an accent in DejaVu Sans: its parts come with it.
        const QList<quint32> drawn = raw.glyphIndexesForString(QString::fromUtf8("Aé"));
        // Subset and full font are both set to 100 pixels so that their outlines can be compared
        // directly. The same glyph indexes are used in both, so a subset that renumbered its
        // glyphs would fail here.
        const QRawFont subset(embedded->subset(std::set<quint32>(drawn.cbegin(), drawn.cend())), 100);
        ASSERT_TRUE(subset.isValid());
        QRawFont full = raw;
        full.setPixelSize(100);
        for (const quint32 glyph : drawn)
            EXPECT_EQ(subset.pathForGlyph(glyph).boundingRect(), full.pathForGlyph(glyph).boundingRect());
        // Letters that were not drawn must have empty outlines in the subset. A face without the
        // letter is skipped, because first() needs a list that is not empty.
        for (const QChar missing : QStringLiteral("BZ"))
            if (!raw.glyphIndexesForString(QString(missing)).isEmpty())
                EXPECT_TRUE(subset.pathForGlyph(raw.glyphIndexesForString(QString(missing)).first()).isEmpty())
                    << QString(missing).toStdString();
        // The way back from glyph to character, which is what makes printed text readable again
        // when it is extracted.
        EXPECT_EQ(FontText::of(raw)->character(raw.glyphIndexesForString("A").first()), U'A');
    }
}

TEST(ReportPrinting, FilePrinterWritesEachJobAsItsOwnPdf)
{
    QTemporaryDir folder;
    auto report = salesReport();
    // The "out" folder does not exist yet; the job has to create it.
    report->SelectPrinter("winspool", "file:" + folder.path() + "/out", "Ne00:");
    ReportPrintJob::PrintOut(*report);
    // Printing the same report object again must give a second file instead of overwriting the
    // first, with page numbers that start again at 1.
    ReportPrintJob::PrintOut(*report);
    const QStringList files = reportPrintingPdfsIn(folder.path() + "/out");
    ASSERT_EQ(files.size(), 2);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QStringList pages = pdfPages(folder.path() + "/out/" + file);
        ASSERT_GE(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains("LAPORAN"));
        EXPECT_TRUE(pages.join("").contains("Produk 12"));
        // The grand total of all twelve rows, expected on the last page.
        EXPECT_TRUE(pages.last().contains("78.000"));
        EXPECT_EQ(pageNumbersOf(pages).first(), 1);
    }
}

TEST(ReportPrinting, CopiesAndPageRanges)
{
    const struct {
        int copies;
        bool collate;
        int first;
        int last;
        // The header numbers expected in the PDF, in printing order. Two copies of pages 1 to 2
        // give 1, 2, 1, 2 when collated and 1, 1, 2, 2 when not; a range of 2 to 3 keeps the
        // numbers 2 and 3 instead of starting at 1.
        QList<int> pages;
    } cases[] = {
        {2, true, 1, 1, {1, 1}},
        {1, true, 2, 3, {2, 3}},
        {2, true, 1, 2, {1, 2, 1, 2}},
        {2, false, 1, 2, {1, 1, 2, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies of " << c.first << "-" << c.last << " collate " << c.collate);
        QTemporaryDir folder;
        auto report = salesReport();
        report->SelectPrinter("file:" + folder.path());
        ReportPrintJob::PrintOut(*report, c.copies, c.collate, c.first, c.last);
        const QStringList files = reportPrintingPdfsIn(folder.path());
        // The copies share one job, so they land in a single PDF.
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(pageNumbersOf(pdfPages(folder.filePath(files[0]))), c.pages);
    }
}

TEST(ReportPrinting, AMissingPrinterFailsBeforeAnythingIsLaidOut)
{
    // No name at all, a name that is not installed, and a "file:" prefix with no folder behind it
    // must all be refused.
    for (const QString &name : {QString(), QStringLiteral("Printer Yang Tidak Ada"), QStringLiteral("file:")}) {
        SCOPED_TRACE(name.toStdString());
        auto report = salesReport();
        int formatted = 0;
        // Counts how often the detail section is formatted. It staying at 0 shows that the printer
        // is checked before layout starts, not merely before output.
        report->Sections().Item("Rincian").onFormat([&] { ++formatted; });
        report->SelectPrinter("winspool", name, "Ne00:");
        try {
            ReportPrintJob::PrintOut(*report);
            // Reached only if PrintOut returns without throwing; it marks the test as failed but
            // lets the remaining names run.
            ADD_FAILURE() << "printed";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().contains(name)) << failure.description().toStdString();
            EXPECT_TRUE(failure.description().contains("groups")) << failure.description().toStdString();
        }
        EXPECT_EQ(formatted, 0);
    }
}

TEST(ReportPrinting, FolderNamesCountAsInstalledButAreNotListed)
{
    // The test never creates this folder: the form of the name is what counts.
    EXPECT_TRUE(ReportPrinters::isInstalled("file:/tmp/labels"));
    EXPECT_FALSE(ReportPrinters::isInstalled(""));
    EXPECT_FALSE(ReportPrinters::isInstalled("Printer Yang Tidak Ada"));
    for (const QString &name : ReportPrinters::installedNames())
        EXPECT_FALSE(name.startsWith("file:"));
}

TEST(ReportPrinting, HeadlessPreviewsGoToThePreviewFolderAtTheDriveRoot)
{
    QTemporaryDir drive;
    ProgramPaths::setDriveRoot(drive.path());
    auto report = salesReport();
    const QString first = HeadlessPreview::write(*report);
    const QString second = HeadlessPreview::write(*report);
    // Each preview gets a file of its own, so writing a second one leaves the first in place.
    EXPECT_NE(first, second);
    EXPECT_EQ(reportPrintingPdfsIn(drive.filePath("preview")).size(), 2);
    EXPECT_TRUE(pdfPages(second).join("").contains("Produk 12"));
}

TEST(ReportPrinting, PreviewDrawsTheSamePages)
{
    auto report = salesReport();
    // Declared after the report it points to, so it is destroyed first.
    ReportPreview preview;
    preview.resize(800, 600);
    preview.setReportSource(report.get());
    preview.ViewReport();
    preview.Zoom(1);
    preview.show();
    // Showing a window only queues its painting; this runs the waiting events so that the pages
    // are really drawn.
    QApplication::processEvents();
    QTemporaryDir folder;
    report->SelectPrinter("file:" + folder.path());
    ReportPrintJob::PrintOut(*report);
    EXPECT_EQ(preview.pageCount(), pdfPages(folder.filePath(reportPrintingPdfsIn(folder.path()).first())).size());
    // Rules out a match on a single page, which would say little about page breaks.
    EXPECT_GT(preview.pageCount(), 1);
}

TEST(ReportPrinting, AJobThatDoesNotFitOnTheDriveFailsAndLeavesNoFile)
{
    QTemporaryDir drive;
    ProgramPaths::setDriveRoot(drive.path());
    const QString folder = drive.filePath("printed");
    const QString printer = "file:" + folder;
    auto report = salesReport();
    report->SelectPrinter("winspool", printer, "Ne00:");
    PlainTextPrinter plainText;
    // The printer is chosen here, before any size limit applies, so that the failure below comes
    // from the writing.
    ASSERT_TRUE(plainText.chooseByName(printer));
    const struct {
        // The name the error must start its complaint with. It is the report's or document's own
        // name, not the "Kwitansi" that two of the jobs pass as their last argument.
        const char *document;
        std::function<void()> print;
        QString files;
    } cases[] = {
        {"groups", [&] { ReportPrintJob::PrintOut(*report, 1, true, 0, 0, "Kwitansi"); }, folder},
        {"groups", [&] { HeadlessPreview::write(*report); }, drive.filePath("preview")},
        {"KartuPasien",
         [&] {
             plainText.setDocumentName("KartuPasien");
             plainText.printLine("00123456");
             plainText.endDoc();
         },
         folder},
        {"LabelEtiket", [&] { RawPrintJob::print(printer, "LabelEtiket", QByteArray(8000, 'x'), "Kwitansi"); }, folder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        try {
            // The limit lasts only as long as this object. It is destroyed when the exception
            // leaves the try block, so the checks in the handler already run without it. The raw
            // job shows the size: its 8000 bytes cannot fit in 2000.
            const FileSizeLimit full(2000);
            c.print();
            ADD_FAILURE() << "printed";
        } catch (const Failure &failure) {
            const std::string text = failure.description().toStdString();
            EXPECT_TRUE(failure.description().contains(QStringLiteral("%1: cannot write").arg(c.document))) << text;
            // The system's own wording for a file that passes the size limit, so the cause has to
            // reach the message and not just the fact of failure.
            EXPECT_TRUE(failure.description().contains("File too large")) << text;
        }
        // Holds both for an empty folder and for one that was never created. Three of the jobs
        // share a folder, so a leftover from an earlier one would also fail the later ones.
        EXPECT_EQ(QDir(c.files).entryList(QDir::Files), QStringList());
    }
}

} // namespace
