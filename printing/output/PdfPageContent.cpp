#include "printing/output/PdfPageContent.h"

#include "printing/engine/PagePainter.h"
#include "printing/engine/ReportPage.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/PdfFile.h"
#include "printing/output/PdfFonts.h"
#include "printing/output/PdfObjectMarks.h"
#include "printing/output/PdfOutlineFonts.h"
#include "printing/output/PdfPageCountForms.h"
#include "printing/output/PdfPictures.h"

#include <QRawFont>

#include <cmath>

namespace {

constexpr double PointsPerDot = 72.0 / TextMeasure::Resolution;
// The least TJ adjustment written, in thousandths of the size.
constexpr double VisibleAdjustment = 0.5;

QRectF dotsOf(const QRectF &millimetres)
{
    const double scale = TextMeasure::DotsPerMm;
    return QRectF(millimetres.x() * scale, millimetres.y() * scale, millimetres.width() * scale,
                  millimetres.height() * scale);
}

// QPen's default ends: square for the lines and boxes, flat for a text's underline.
constexpr QByteArrayView SquareCap = "2 J ";
constexpr QByteArrayView FlatCap = "0 J ";

} // namespace

QByteArray PdfPageContent::of(const ReportPage &page, double heightPoints)
{
    out_.clear();
    forgetState();
    pageDots_ = page.size * TextMeasure::DotsPerMm;
    // Dots down from the top left; QPen joins corners bevelled.
    out_.number(PointsPerDot) << " 0 0 ";
    out_.number(-PointsPerDot) << " 0 ";
    out_.number(heightPoints) << " cm 2 j\n";
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text:
            text(item);
            break;
        case PageItem::Kind::Line:
            line(item);
            break;
        case PageItem::Kind::Box:
            box(item);
            break;
        case PageItem::Kind::Picture:
            picture(item);
            break;
        }
    }
    return out_.bytes();
}

QByteArray PdfPageContent::ofText(const PageItem &item)
{
    out_.clear();
    forgetState();
    text(item);
    return out_.bytes();
}

void PdfPageContent::forgetState()
{
    fill_ = stroke_ = QColor();
    width_ = -1.0;
    cap_ = {};
}

void PdfPageContent::colour(const QColor &color)
{
    out_.number(color.redF()) << ' ';
    out_.number(color.greenF()) << ' ';
    out_.number(color.blueF());
}

void PdfPageContent::rectangle(const QRectF &dots)
{
    out_.number(dots.x()) << ' ';
    out_.number(dots.y()) << ' ';
    out_.number(dots.width()) << ' ';
    out_.number(dots.height()) << " re ";
}

void PdfPageContent::fill(const QColor &color)
{
    if (color != fill_) {
        colour(color);
        out_ << " rg\n";
    }
    fill_ = color;
}

void PdfPageContent::stroke(const QColor &color, double width, QByteArrayView cap)
{
    if (color != stroke_) {
        colour(color);
        out_ << " RG ";
    }
    if (width != width_)
        out_.number(width) << " w ";
    if (cap != cap_)
        out_ << cap;
    stroke_ = color;
    width_ = width;
    cap_ = cap;
}

void PdfPageContent::text(const PageItem &item)
{
    if (item.placeholder == PageItem::Placeholder::PageCount) {
        out_ << '/' << countForms_.use(item, pageDots_) << " Do\n";
        return;
    }
    if (item.text.isEmpty())
        return;
    const auto laid = TextMeasure::layout(item.text, item.font, item.rect.width(), item.flags);
    const QRectF box = dotsOf(item.rect);
    const bool clips = laid->clipsIn(box.size(), item.flags);
    // Which object printed the text (PdfObjectMarks).
    const bool marked = !item.object.isEmpty();
    if (marked)
        out_ << marks_.opening(item.object, item.text);
    if (clips) {
        out_ << "q ";
        rectangle(box);
        out_ << "W n\n";
    }
    fill(item.color);
    laid->forEachRun(box.size(), item.flags, [&](QPointF at, const QGlyphRun &glyphs) {
        run(box.topLeft() + at, glyphs);
        if (glyphs.underline())
            underline(box.topLeft() + at, glyphs);
    });
    if (clips) {
        out_ << "Q\n";
        forgetState();
    }
    if (marked)
        out_ << "EMC\n";
}

// As Qt draws a face that lacks the style its font asks for: slanted by three tenths of
// the height, and emboldened by drawing it again half a line's thickness to the left, in
// a span that a reader of the text leaves out.
void PdfPageContent::run(QPointF origin, const QGlyphRun &glyphs)
{
    const QRawFont font = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    if (indexes.isEmpty())
        return;
    const PdfFonts::Font *pdfFont = fonts_.use(font, indexes);
    if (!pdfFont) {
        outlined(origin, glyphs);
        return;
    }
    const EmbeddedFace &face = *pdfFont->face;
    codes_.clear();
    advances_.clear();
    for (const quint32 glyph : indexes) {
        codes_.push_back(face.code(glyph));
        advances_.push_back(qRound(face.advance(glyph)));
    }
    const QList<QPointF> positions = glyphs.positions();
    const Shown shown{positions, codes_, 4, advances_, font.pixelSize()};
    const QByteArrayView matrix = font.style() != QFont::StyleNormal && !face.italic() ? "1 0 0.3 -1 " : "1 0 0 -1 ";
    out_ << "BT /" << pdfFont->name << ' ';
    out_.number(font.pixelSize()) << " Tf\n";
    show(origin, shown, matrix);
    if (font.weight() >= QFont::Bold && !face.bold()) {
        out_ << "/Span << /ActualText () >> BDC\n";
        show(origin - QPointF(font.lineThickness() / 2, 0), shown, matrix);
        out_ << "EMC\n";
    }
    out_ << "ET\n";
}

// Each stretch of glyphs on one baseline is shown by one TJ. Where the font's advance
// leaves a glyph less than half a thousandth of the size from where the layout put the
// next one, no adjustment is written: the pen keeps that error, so the next glyph's
// adjustment takes it in and no word drifts, and a glyph prints within half a thousandth
// of the size of its place.
void PdfPageContent::show(QPointF origin, const Shown &glyphs, QByteArrayView matrix)
{
    double pen = 0.0;
    double baseline = 0.0;
    bool shown = false;
    bool inHex = false;
    for (size_t i = 0; i < glyphs.codes.size() && i < glyphs.positions.size(); ++i) {
        const QPointF at = origin + glyphs.positions[i];
        if (!shown || std::abs(at.y() - baseline) > 0.001) {
            if (shown)
                out_ << (inHex ? ">] TJ\n" : "] TJ\n");
            out_ << matrix;
            out_.number(at.x()) << ' ';
            out_.number(at.y()) << " Tm [<";
            pen = at.x();
            baseline = at.y();
            shown = true;
            inHex = true;
        } else {
            const double adjustment = std::round((pen - at.x()) * 1000.0 / glyphs.size * 1000.0) / 1000.0;
            if (std::abs(adjustment) >= VisibleAdjustment) {
                if (inHex)
                    out_ << "> ";
                out_.number(adjustment) << " <";
                pen -= adjustment * glyphs.size / 1000.0;
            } else if (!inHex) {
                out_ << '<';
            }
            inHex = true;
        }
        out_.hex(glyphs.codes[i], glyphs.digits);
        pen += glyphs.advances[i] * glyphs.size / 1000.0;
    }
    if (shown)
        out_ << ">] TJ\n";
}

// A face that cannot be embedded (Type 1) is drawn with Type 3 fonts of its outlines, each stretch
// of glyphs of one such font by itself.
void PdfPageContent::outlined(QPointF origin, const QGlyphRun &glyphs)
{
    const QList<PdfOutlineFonts::Code> codes = outlineFonts_.use(glyphs.rawFont(), glyphs.glyphIndexes());
    const QList<QPointF> positions = glyphs.positions();
    const double size = glyphs.rawFont().pixelSize();
    out_ << "BT\n";
    for (qsizetype start = 0; start < codes.size() && start < positions.size();) {
        positions_.clear();
        codes_.clear();
        advances_.clear();
        qsizetype end = start;
        for (; end < codes.size() && end < positions.size() && codes[end].font == codes[start].font; ++end) {
            positions_.push_back(positions[end]);
            codes_.push_back(codes[end].code);
            advances_.push_back(std::round(codes[end].advance * 1000.0) / 1000.0);
        }
        out_ << '/' << outlineFonts_.nameOf(codes[start].font) << ' ';
        out_.number(size) << " Tf\n";
        show(origin, Shown{positions_, codes_, 2, advances_, size}, "1 0 0 -1 ");
        start = end;
    }
    out_ << "ET\n";
}

// As QPainter underlines a run, with its font's line: from its leftmost glyph to the end
// of the advance of its rightmost, from whole dots, a dot and a half below the font's
// underline position (never below its descent).
void PdfPageContent::underline(QPointF origin, const QGlyphRun &glyphs)
{
    const QRawFont font = glyphs.rawFont();
    const QList<QPointF> positions = glyphs.positions();
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs.glyphIndexes());
    if (positions.isEmpty() || advances.size() != positions.size())
        return;
    double left = positions[0].x(), right = left, baseline = positions[0].y();
    for (qsizetype i = 0; i < positions.size(); ++i) {
        left = qMin(left, positions[i].x());
        right = qMax(right, positions[i].x() + advances[i].x());
        baseline = qMax(baseline, positions[i].y());
    }
    double offset = std::ceil(font.underlinePosition()) + 0.5;
    if (font.underlinePosition() <= font.descent())
        offset = qMin(offset, font.descent() - 0.5);
    const double y = origin.y() + baseline + offset;
    stroke(fill_, font.lineThickness(), FlatCap);
    out_.number(std::floor(origin.x() + left)) << ' ';
    out_.number(y) << " m ";
    out_.number(std::floor(origin.x() + right)) << ' ';
    out_.number(y) << " l S\n";
}

void PdfPageContent::line(const PageItem &item)
{
    const QRectF dots = dotsOf(item.rect);
    stroke(item.color, item.lineWidth * TextMeasure::DotsPerMm, SquareCap);
    out_.number(dots.left()) << ' ';
    out_.number(dots.top()) << " m ";
    out_.number(dots.right()) << ' ';
    out_.number(dots.bottom()) << " l S\n";
}

void PdfPageContent::box(const PageItem &item)
{
    const bool stroked = item.lineWidth > 0;
    const bool filled = item.fill.isValid();
    if (!stroked && !filled)
        return;
    if (stroked)
        stroke(item.color, item.lineWidth * TextMeasure::DotsPerMm, SquareCap);
    if (filled)
        fill(item.fill);
    rectangle(dotsOf(item.rect));
    out_ << (stroked && filled ? "B\n" : stroked ? "S\n" : "f\n");
}

void PdfPageContent::picture(const PageItem &item)
{
    if (item.picture.isNull())
        return;
    const QRectF printed = PagePainter::pictureRect(item);
    const QRectF dots = dotsOf(printed);
    // The picture's first row at the top of its rectangle.
    out_ << "q ";
    out_.number(dots.width()) << " 0 0 ";
    out_.number(-dots.height()) << ' ';
    out_.number(dots.left()) << ' ';
    out_.number(dots.bottom()) << " cm /" << pictures_.use(item.picture, printed.size()) << " Do Q\n";
}
