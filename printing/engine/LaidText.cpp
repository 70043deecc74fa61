/*
 * Breaks a text into lines once, in the constructor, and keeps each line's glyph runs and
 * measures, so that clipping, painting and lineTexts all work from the same lines. Sizes are in
 * dots of the device given there. The runs already carry their line's height within the text, so
 * alignment in the box is added only when they are handed out.
 */
#include "printing/engine/LaidText.h"

#include "printing/engine/LineBreaker.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

LaidText::LaidText(const QString &text, const QFont &font, const QPaintDevice *device, double widthDots, int flags)
{
    const QFontMetricsF metrics(font, device);
    // An empty text has the height of one line but no lines, so paint has nothing to draw.
    if (text.isEmpty()) {
        height_ = metrics.height();
        return;
    }
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    QString shaped = text;
    // QTextLayout lays out a single paragraph and breaks it at this separator. One character
    // replaces another, so positions in the text stay the same.
    shaped.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shaped, font, device);
    QTextOption option;
    // A name or a record number split inside a word reads as two; whoever lays the text out
    // shrinks it so that its words fit, and asks for a break at a character only as the last way.
    const bool anywhere = (flags & WordsOrAnywhere) == WordsOrAnywhere;
    option.setWrapMode(anywhere                         ? QTextOption::WrapAtWordBoundaryOrAnywhere
                       : flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                       : flags & Qt::TextWordWrap     ? QTextOption::WordWrap
                                                      : QTextOption::ManualWrap);
    if (flags & Qt::AlignJustify)
        option.setAlignment(Qt::AlignJustify);
    if (!wraps)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    // A text that does not wrap gets a width it will hardly fill, so only its own line ends break
    // it; forced justification needs the real width to stretch to.
    const double lineWidth = wraps || (flags & Qt::TextJustificationForced) ? qMax(0.0, widthDots) : double(0x01000000);
    const double leading = metrics.leading();
    double height = -leading;
    // Between words a line breaks only at blanks, not at the punctuation inside a word.
    const bool betweenWords = flags & Qt::TextWordWrap;
    const LineBreaker breaker(layout, lineWidth, anywhere, metrics, flags & KeepGroups);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (betweenWords)
            breaker.fill(line);
        else
            line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0.0, height));
        height += line.height();
        width_ = qMax(width_, line.naturalTextWidth());
    }
    layout.endLayout();
    height_ = height;
    text_ = shaped;
    // The layout ends with the constructor, so what painting needs is copied out of it here.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines_ << Line{line.horizontalAdvance(), line.glyphRuns(), line.textStart(), line.textLength()};
        advance_ = qMax(advance_, line.horizontalAdvance());
    }
}

bool LaidText::clipsIn(const QSizeF &box, int flags) const
{
    // drawText cuts what overflows its box; a text that fits is drawn without a clip.
    return !(flags & Qt::TextDontClip) && (height_ > box.height() + 0.5 || width_ > box.width() + 0.5);
}

void LaidText::forEachRun(const QSizeF &box, int flags, const std::function<void(QPointF, const QGlyphRun &)> &run) const
{
    // The offset turns negative when the text is higher than the box: bottom alignment then
    // overflows at the top, and centring at both ends.
    double top = 0.0;
    if (flags & Qt::AlignBottom)
        top = box.height() - height_;
    else if (flags & Qt::AlignVCenter)
        top = (box.height() - height_) / 2;
    for (const Line &line : lines_) {
        double left = 0.0;
        if (flags & Qt::AlignRight)
            left = box.width() - line.advance;
        else if (flags & Qt::AlignHCenter)
            left = (box.width() - line.advance) / 2;
        for (const QGlyphRun &glyphs : line.runs)
            run(QPointF(left, top), glyphs);
    }
}

void LaidText::paint(QPainter &painter, const QRectF &box, int flags, double dotsPerDot) const
{
    if (lines_.isEmpty())
        return;
    // The box comes in the painter's units and the lines in layout dots. With dotsPerDot 2, a box
    // 200 wide is measured against the text as 100.
    const QSizeF size = box.size() / dotsPerDot;
    const bool clips = clipsIn(size, flags);
    const bool transforms = clips || dotsPerDot != 1.0;
    QPointF origin = box.topLeft();
    if (transforms) {
        painter.save();
        // The clip must be set before the painter is moved and scaled, as box is in the painter's
        // units until then.
        if (clips)
            painter.setClipRect(box, Qt::IntersectClip);
        painter.translate(origin);
        painter.scale(dotsPerDot, dotsPerDot);
        // The translation already carries the box's corner; adding it again would shift the text
        // twice.
        origin = QPointF();
    }
    forEachRun(size, flags, [&](QPointF at, const QGlyphRun &run) { painter.drawGlyphRun(origin + at, run); });
    if (transforms)
        painter.restore();
}

QStringList LaidText::lineTexts() const
{
    QStringList texts;
    for (const Line &line : lines_)
        texts << text_.mid(line.from, line.length);
    return texts;
}
