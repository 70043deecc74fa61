/*
 * Draws laid-out pages into a libharu document. addPage() lays each text out again with
 * TextMeasure, turns the glyph runs back into letters and puts each run at its measured place,
 * with faces that fontFor() loads once per document. Errors do not stop the drawing: the handler
 * sets failed_, and save() reports it at the end.
 */
#include "bench/HaruWriter.h"

#include "printing/engine/ReportPage.h"
#include "printing/engine/TextMeasure.h"

#include <QProcess>
#include <QRawFont>

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;
// Text layout works in dots at TextMeasure's resolution, page items in millimetres; both end up in
// PDF points, 72 to the inch.
constexpr double PointsPerDot = 72.0 / TextMeasure::Resolution;

void noteHaruError(HPDF_STATUS error, HPDF_STATUS detail, void *failed)
{
    *static_cast<bool *>(failed) = true;
    qWarning("libharu: error 0x%04X (%u)", unsigned(error), unsigned(detail));
}

// The face's file: the program's own Tahoma comes from fonts-wine, the others are where
// fontconfig has them.
QString faceFile(const QString &family, bool bold)
{
    if (family == QLatin1String("Tahoma"))
        return bold ? QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf") : QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    QProcess match;
    // The format makes fc-match print just the file's path.
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"),
                                             family + (bold ? QStringLiteral(":bold") : QString())});
    match.waitForFinished();
    return QString::fromLocal8Bit(match.readAllStandardOutput());
}

// The letters a run of glyphs draws, taken in order from the text it was shaped from
// (the blanks a line break drops are passed over).
QByteArray lettersOf(const QGlyphRun &run, const QString &text, qsizetype &from)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<quint32> ofText = run.rawFont().glyphIndexesForString(text);
    QString letters;
    for (const quint32 glyph : glyphs) {
        // For "AB CD" broken at the blank, the first run leaves from at 2; the second looks for C
        // from there, passes the blank and finds it at 3.
        qsizetype at = from;
        while (at < ofText.size() && ofText[at] != glyph)
            ++at;
        // A glyph that is not found adds no letter and leaves from unmoved, so the next glyphs can
        // still match.
        if (at == ofText.size())
            continue;
        letters += text[at];
        from = at + 1;
    }
    return letters.toUtf8();
}

} // namespace

// The handler keeps the address of failed_, which is declared before doc_ so that its initial
// false cannot wipe out an error raised in HPDF_New.
HaruWriter::HaruWriter() : doc_(HPDF_New(noteHaruError, &failed_))
{
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    // Registers the UTF-8 encoder, so it must come before the encoder is selected here or used in
    // fontFor().
    HPDF_UseUTFEncodings(doc_);
    HPDF_SetCurrentEncoder(doc_, "UTF-8");
}

HaruWriter::~HaruWriter()
{
    HPDF_Free(doc_);
}

HPDF_Font HaruWriter::fontFor(const QString &family, bool bold)
{
    const QString key = family + (bold ? QStringLiteral(" bold") : QString());
    auto known = fonts_.constFind(key);
    if (known != fonts_.cend())
        return *known;
    const char *name = HPDF_LoadTTFontFromFile(doc_, faceFile(family, bold).toLocal8Bit().constData(), HPDF_TRUE);
    const HPDF_Font font = name ? HPDF_GetFont(doc_, name, "UTF-8") : nullptr;
    // A null font is stored too, so a face that failed to load is not tried again for each run.
    fonts_.insert(key, font);
    return font;
}

void HaruWriter::addPage(const ReportPage &report)
{
    const HPDF_Page page = HPDF_AddPage(doc_);
    // PDF measures y from the bottom edge, so each y is taken from this height: 10 mm down a 297
    // mm page is 841.89 - 28.35 = 813.54 points.
    const double height = report.size.height() * PointsPerMm;
    HPDF_Page_SetWidth(page, HPDF_REAL(report.size.width() * PointsPerMm));
    HPDF_Page_SetHeight(page, HPDF_REAL(height));
    for (const PageItem &item : report.items) {
        if (item.kind == PageItem::Kind::Line) {
            HPDF_Page_SetLineWidth(page, HPDF_REAL(item.lineWidth * PointsPerMm));
            HPDF_Page_MoveTo(page, HPDF_REAL(item.rect.left() * PointsPerMm), HPDF_REAL(height - item.rect.top() * PointsPerMm));
            HPDF_Page_LineTo(page, HPDF_REAL(item.rect.right() * PointsPerMm),
                             HPDF_REAL(height - item.rect.bottom() * PointsPerMm));
            HPDF_Page_Stroke(page);
            continue;
        }
        if (item.kind != PageItem::Kind::Text || item.text.isEmpty())
            continue;
        const QRectF box(item.rect.topLeft() * TextMeasure::DotsPerMm, item.rect.size() * TextMeasure::DotsPerMm);
        // Shared by all runs of one text, so a repeated letter is matched after those already
        // drawn.
        qsizetype from = 0;
        HPDF_Page_BeginText(page);
        TextMeasure::layout(item.text, item.font, item.rect.width(), item.flags)
            ->forEachRun(box.size(), item.flags, [&](QPointF at, const QGlyphRun &run) {
                if (run.positions().isEmpty())
                    return;
                const QRawFont raw = run.rawFont();
                // The face comes from the run, not from item.font, as Qt may have shaped it with a
                // substitute font.
                HPDF_Page_SetFontAndSize(page, fontFor(raw.familyName(), raw.weight() >= QFont::Bold),
                                         HPDF_REAL(raw.pixelSize() * PointsPerDot));
                // Only the first glyph's position is used; libharu spaces the rest of the run by
                // the font's own widths.
                const QPointF origin = (box.topLeft() + at + run.positions().first()) * PointsPerDot;
                HPDF_Page_TextOut(page, HPDF_REAL(origin.x()), HPDF_REAL(height - origin.y()),
                                  lettersOf(run, item.text, from).constData());
            });
        HPDF_Page_EndText(page);
    }
}

bool HaruWriter::save(const QString &path)
{
    // Saving comes first in the condition, so failed_ also covers errors raised while writing.
    return HPDF_SaveToFile(doc_, path.toLocal8Bit().constData()) == HPDF_OK && !failed_;
}
