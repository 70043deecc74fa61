#include "printing/engine/ReportFonts.h"
#include "printing/engine/ReportPage.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/PdfPageSink.h"
#include "tests/support/Patience.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PointsPerDot = 72.0 / TextMeasure::Resolution;

// Where a glyph's origin is, in points from the sheet's top left.
using Places = QList<QPointF>;

// Where the layout put each glyph of the page's texts, in the order they are drawn.
Places laidOutPlaces(const ReportPage &page)
{
    Places places;
    for (const PageItem &item : page.items) {
        const QRectF box(item.rect.topLeft() * TextMeasure::DotsPerMm, item.rect.size() * TextMeasure::DotsPerMm);
        TextMeasure::layout(item.text, item.font, item.rect.width(), item.flags)
            ->forEachRun(box.size(), item.flags, [&](QPointF at, const QGlyphRun &glyphs) {
                for (const QPointF &glyph : glyphs.positions())
                    places << (box.topLeft() + at + glyph) * PointsPerDot;
            });
    }
    return places;
}

// Where MuPDF draws each glyph of the file's first page: each glyph's place in the space
// of its text, through the transformation MuPDF gives that text onto the page.
Places printedPlaces(const QString &pdf)
{
    QProcess trace;
    trace.start("mutool", {"trace", pdf, "1"});
    EXPECT_TRUE(trace.waitForFinished(Patience::UntilHungMs));
    static const QRegularExpression element(
        R"re(<fill_text [^>]*\btransform="([^"]+)"|<g [^>]*\bx="([-0-9.e]+)" y="([-0-9.e]+)")re");
    Places places;
    QTransform transform;
    auto found = element.globalMatch(QString::fromUtf8(trace.readAllStandardOutput()));
    while (found.hasNext()) {
        const auto match = found.next();
        if (match.capturedLength(1) > 0) {
            const QStringList m = match.captured(1).split(' ');
            if (m.size() == 6)
                transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(), m[4].toDouble(),
                                       m[5].toDouble());
        } else {
            places << transform.map(QPointF(match.captured(2).toDouble(), match.captured(3).toDouble()));
        }
    }
    return places;
}

// The numbers of the page's TJ arrays: how far each adjustment moves a glyph, in
// thousandths of the size.
QList<double> adjustments(const QString &pdf, const QString &folder)
{
    const QString plain = folder + "/plain.pdf";
    EXPECT_EQ(QProcess::execute("mutool", {"clean", "-d", pdf, plain}), 0);
    QFile file(plain);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression array(R"(\[([^\]]*)\]\s*TJ)"), hex("<[0-9A-Fa-f]*>");
    QList<double> numbers;
    auto found = array.globalMatch(content);
    while (found.hasNext())
        for (const QString &number : found.next().captured(1).replace(hex, " ").split(' ', Qt::SkipEmptyParts))
            numbers << number.toDouble();
    return numbers;
}

} // namespace

// The longest names a register prints, at the sizes the documents use, left, centred and
// right in their boxes and wrapped: the file writes only the adjustments a reader would
// see, and still every glyph prints within a hundredth of a point of where the layout put
// it, the last of a long line too, so no word drifts.
TEST(PdfGlyphPlaces, EveryGlyphPrintsWhereTheLayoutPutItWithOnlyVisibleAdjustments)
{
    const QString names[] = {
        "PROF. DR. dr. MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO NINGRAT, Sp.PD-KGEH, FINASIM, M.Kes",
        "Instalasi Rawat Jalan Poliklinik Penyakit Dalam Subspesialis Gastroenterohepatologi",
        "Pemeriksaan Laboratorium Patologi Klinik Hematologi Lengkap dengan Hitung Jenis Leukosit",
    };
    const struct {
        const char *family;
        double size;
        int flags;
        double width;
    } faces[] = {
        {"Tahoma", 7.5, Qt::AlignLeft, 277},
        {"Tahoma", 7.5, Qt::AlignLeft | Qt::TextWordWrap, 39},
        {"Arial", 9, Qt::AlignRight, 190},
        {"Times New Roman", 12, Qt::AlignHCenter, 277},
    };
    ReportPage page;
    page.size = QSizeF(297, 210);
    double top = 10;
    for (const auto &face : faces)
        for (const QString &name : names) {
            PageItem item;
            item.rect = QRectF(10, top, face.width, 16);
            item.text = name;
            item.font = ReportFonts::font(face.family, face.size, false, false, false);
            item.flags = face.flags;
            page.items << item;
            top += 16;
        }
    QTemporaryDir folder;
    const QString pdf = folder.filePath("places.pdf");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        PdfPageSink sink(file, "places");
        sink.addPage(page);
        sink.finish();
    }

    const Places laid = laidOutPlaces(page), printed = printedPlaces(pdf);
    ASSERT_EQ(printed.size(), laid.size());
    double farthest = 0.0;
    for (qsizetype i = 0; i < laid.size(); ++i)
        farthest = std::max({farthest, std::abs(printed[i].x() - laid[i].x()), std::abs(printed[i].y() - laid[i].y())});
    EXPECT_LE(farthest, 0.01);

    const QList<double> written = adjustments(pdf, folder.path());
    EXPECT_FALSE(written.isEmpty());
    const auto invisible = std::count_if(written.begin(), written.end(), [](double a) { return std::abs(a) < 0.5; });
    EXPECT_EQ(invisible, 0) << "of " << written.size() << " adjustments";
}
