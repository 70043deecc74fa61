#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/ReportFonts.h"
#include "printing/engine/ReportPage.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/PdfPageSink.h"
#include "tests/support/Patience.h"
#include "tests/support/PdfPages.h"
#include "tests/support/Python.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Names whose accented letters and Arabic dots are composite glyphs built from parts that
// lie above every glyph the name draws in Tahoma, Arial, Times New Roman and the faces
// fontconfig fills their gaps with, and Chinese names, which fontconfig finds in Noto Sans
// CJK, a face of CID-keyed CFF outlines.
const char *const CompositeNames[] = {
    "Nguyễn Thị Ánh", "YOHANES MUÑOZ", "محمد بشير", "Côté Ângela São João", "Šimon Žák Čapek", "Ŝ Â Š ô Ñ",
    "王小明", "欧阳娜娜 LIU", "黄 丽 萍",
};

ReportPage pageOf(const QList<std::pair<QString, QFont>> &texts)
{
    ReportPage page;
    page.size = QSizeF(210, 12.0 + 11.0 * texts.size());
    double top = 6;
    for (const auto &[words, font] : texts) {
        PageItem item;
        item.rect = QRectF(8, top, 194, 10);
        item.text = words;
        item.font = font;
        page.items << item;
        top += 11;
    }
    return page;
}

ReportPage compositeNamesPage()
{
    QList<std::pair<QString, QFont>> texts;
    for (const QFont &font : {ReportFonts::font("Tahoma", 16, false, false, false),
                              ReportFonts::font("Tahoma", 16, true, false, false),
                              ReportFonts::font("Arial", 16, false, false, false),
                              ReportFonts::font("Times New Roman", 16, false, true, false)})
        for (const char *name : CompositeNames)
            texts.append({QString::fromUtf8(name), font});
    return pageOf(texts);
}

void writeOurs(const QString &path, const ReportPage &page)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    PdfPageSink sink(file, "letters");
    sink.addPage(page);
    sink.finish();
}

void writeQts(const QString &path, const ReportPage &page)
{
    QPdfWriter writer(path);
    writer.setResolution(TextMeasure::Resolution);
    PaintedPageSink painted(writer);
    painted.addPage(page);
    ASSERT_TRUE(painted.finish());
}

// The first page of a PDF as one renderer draws it, in grey at 150 dpi; a null image
// when the renderer is not installed.
QImage renderedBy(const QString &renderer, const QString &pdf)
{
    QTemporaryDir folder;
    const QString png = folder.filePath("page.png");
    QStringList arguments;
    QString program;
    if (renderer == "poppler") {
        program = "pdftoppm";
        arguments = {"-r", "150", "-gray", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, folder.filePath("page")};
    } else if (renderer == "mupdf") {
        program = "mutool";
        arguments = {"draw", "-q", "-r", "150", "-c", "gray", "-o", png, pdf, "1"};
    } else {
        program = "gs";
        // Without hinting, as poppler and MuPDF draw: what differs then is the outlines.
        arguments = {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pnggray", "-r150", "-dGridFitTT=0", "-dTextAlphaBits=4",
                     "-dGraphicsAlphaBits=4", "-dFirstPage=1", "-dLastPage=1", "-o", png, pdf};
    }
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(Patience::UntilHungMs));
    EXPECT_EQ(process.exitCode(), 0) << renderer.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_Grayscale8);
}

// The pixels around which the ink of a square of 7 × 7 pixels differs by more than 45%:
// a letter or an accent missing, never the antialiasing, hinting and rounding of one font
// program against another of the same outlines (which stay under 40%).
int differingPlaces(const QImage &a, const QImage &b)
{
    constexpr int Reach = 3;
    const auto inkSums = [](const QImage &image) {
        const int width = image.width() + 1;
        std::vector<qint64> sums(size_t(width) * (image.height() + 1), 0);
        for (int y = 0; y < image.height(); ++y) {
            qint64 row = 0;
            for (int x = 0; x < image.width(); ++x) {
                row += 255 - image.constScanLine(y)[x];
                sums[size_t(y + 1) * width + x + 1] = sums[size_t(y) * width + x + 1] + row;
            }
        }
        return sums;
    };
    const std::vector<qint64> inkA = inkSums(a), inkB = inkSums(b);
    const int width = a.width() + 1;
    const auto square = [&](const std::vector<qint64> &sums, int x, int y) {
        const int left = x - Reach, top = y - Reach, right = x + Reach + 1, bottom = y + Reach + 1;
        return sums[size_t(bottom) * width + right] - sums[size_t(top) * width + right]
               - sums[size_t(bottom) * width + left] + sums[size_t(top) * width + left];
    };
    constexpr qint64 Full = (2 * Reach + 1) * (2 * Reach + 1) * 255;
    int differing = 0;
    for (int y = Reach; y + Reach < a.height(); ++y)
        for (int x = Reach; x + Reach < a.width(); ++x)
            differing += qAbs(square(inkA, x, y) - square(inkB, x, y)) * 100 > Full * 45;
    return differing;
}

// Each font file our writer embedded, as fontTools reads it: every glyph of a TrueType
// file decompiles, and every part of a composite is within the font and has an outline;
// every glyph of a CFF file decompiles. One line per fault.
const char FontFilesCheck[] = R"(
import sys
from fontTools.cffLib import CFFFontSet
from fontTools.ttLib import TTFont
for path in sys.argv[1:]:
    if path.endswith('.cff') or path.endswith('.cid'):
        cff = CFFFontSet()
        with open(path, 'rb') as data:
            cff.decompile(data, None)
            strings = cff[cff.fontNames[0]].CharStrings
            for name in strings.keys():
                strings[name].decompile()
        print(path, 'read')
        continue
    font = TTFont(path)
    glyf = font['glyf']
    order = font.getGlyphOrder()
    if font['maxp'].numGlyphs != len(order) or len(font['loca']) != len(order) + 1:
        print(path, 'glyph count', font['maxp'].numGlyphs, len(order), len(font['loca']))
    for name in order:
        glyph = glyf[name]
        if glyph.isComposite():
            for part in glyph.components:
                if part.glyphName not in glyf.glyphs or glyf[part.glyphName].numberOfContours == 0:
                    print(path, name, 'lacks its part', part.glyphName)
    print(path, 'read')
)";

// The fonts a PDF names, one line each as pdffonts lists them.
QStringList pdfFonts(const QString &pdf)
{
    QProcess pdffonts;
    pdffonts.start("pdffonts", {pdf});
    EXPECT_TRUE(pdffonts.waitForFinished(Patience::UntilHungMs));
    return QString::fromUtf8(pdffonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2);
}

// Every name is drawn as Qt draws it in three renderers and read back as it was written;
// TrueType faces go out as TrueType subsets, CFF faces as CFF ones.
TEST(PdfLetters, EveryPartOfEveryNameIsInTheSubsetOnThePageAndInTheText)
{
    QTemporaryDir folder;
    const QString ours = folder.filePath("ours.pdf"), qts = folder.filePath("qt.pdf");
    const ReportPage page = compositeNamesPage();
    writeOurs(ours, page);
    writeQts(qts, page);

    for (const QString renderer : {"poppler", "mupdf", "ghostscript"}) {
        SCOPED_TRACE(renderer.toStdString());
        const QImage a = renderedBy(renderer, ours), b = renderedBy(renderer, qts);
        if (a.isNull() && b.isNull() && renderer != "poppler")
            continue;
        ASSERT_FALSE(a.isNull());
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(differingPlaces(a, b), 0);
    }

    const QString fonts = folder.filePath("fonts");
    QDir().mkpath(fonts);
    QProcess extract;
    extract.setWorkingDirectory(fonts);
    extract.start("mutool", {"extract", ours});
    ASSERT_TRUE(extract.waitForFinished(Patience::UntilHungMs));
    ASSERT_EQ(extract.exitCode(), 0) << extract.readAllStandardError().toStdString();
    QStringList files;
    for (const QString &name : QDir(fonts).entryList({"*.ttf", "*.cff", "*.cid"}, QDir::Files))
        files << QDir(fonts).filePath(name);
    EXPECT_GE(files.filter(".ttf").size(), 4);
    // Noto Sans CJK's regular and bold.
    EXPECT_GE(files.filter(QRegularExpression("\\.(cff|cid)$")).size(), 2);
    const QString checked = runPython(FontFilesCheck, files);
    EXPECT_EQ(checked.count(" read\n"), files.size()) << checked.toStdString();
    EXPECT_FALSE(checked.contains("lacks") || checked.contains("glyph count")) << checked.toStdString();

    const QStringList named = pdfFonts(ours);
    // Noto Sans CJK's regular and bold as CFF subsets, every other face as a TrueType one.
    EXPECT_EQ(named.filter(QRegularExpression("^[A-Z]{6}\\+NotoSansCJK.* CID Type 0C ")).size(), 2)
        << named.join('\n').toStdString();
    EXPECT_EQ(named.filter(QRegularExpression("^[A-Z]{6}\\+.* CID TrueType ")).size(), named.size() - 2)
        << named.join('\n').toStdString();

    // pdftotext leaves out a blank narrower than it expects between words, and marks a
    // right-to-left name's direction: the letters are what is compared.
    const auto letters = [](QString text) { return text.remove(QRegularExpression("[\\s\\x{202A}-\\x{202E}]")); };
    const QStringList lines = pdfPages(ours).join('\n').split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), page.items.size()) << lines.join('\n').toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(letters(lines[i]).toStdString(), letters(page.items[i].text).toStdString());
}

// Ligatures read as the letters they join, a name in a face of CFF outlines (the Chinese
// one) as text, and a face Qt slants itself is the face it slants, embedded once.
TEST(PdfLetters, TextInEveryFaceReadsBackAsItWasWritten)
{
    const QFont tahoma = ReportFonts::font("Tahoma", 12, false, false, false);
    const QFont slanted = ReportFonts::font("Tahoma", 12, false, true, false);
    const QFont arial = ReportFonts::font("Arial", 12, false, false, false);
    const struct {
        const char *text;
        QFont font;
    } cases[] = {
        {"Verifikasi data pasien", tahoma},
        {"Dokumen verifikasi ulang", slanted},
        {"Konfirmasi fleksibel", tahoma},
        {"王小明 SRI", tahoma},
        {"王小明 SRI", arial},
    };
    QList<std::pair<QString, QFont>> texts;
    for (const auto &c : cases)
        texts.append({QString::fromUtf8(c.text), c.font});
    const ReportPage page = pageOf(texts);
    QTemporaryDir folder;
    const QString ours = folder.filePath("ours.pdf"), qts = folder.filePath("qt.pdf");
    writeOurs(ours, page);
    writeQts(qts, page);

    const QStringList lines = pdfPages(ours).join('\n').split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), std::size(cases)) << lines.join('\n').toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].simplified(), QString::fromUtf8(cases[i].text));

    const QStringList fonts = pdfFonts(ours);
    EXPECT_EQ(fonts.filter("Tahoma").size(), 1) << fonts.join('\n').toStdString();

    const QImage a = renderedBy("poppler", ours), b = renderedBy("poppler", qts);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(differingPlaces(a, b), 0);
}

} // namespace
