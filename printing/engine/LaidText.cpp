#include "printing/engine/LaidText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

LaidText::LaidText(const QString &text, const QFont &font, const QPaintDevice *device, double widthDots, int flags)
{
    const QFontMetricsF metrics(font, device);
    if (text.isEmpty()) {
        height_ = metrics.height();
        return;
    }
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    QString shaped = text;
    shaped.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shaped, font, device);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                       : flags & Qt::TextWordWrap   ? QTextOption::WordWrap
                                                    : QTextOption::ManualWrap);
    if (flags & Qt::AlignJustify)
        option.setAlignment(Qt::AlignJustify);
    if (!wraps)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const double lineWidth = wraps || (flags & Qt::TextJustificationForced) ? qMax(0.0, widthDots) : double(0x01000000);
    const double leading = metrics.leading();
    double height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0.0, height));
        height += line.height();
        width_ = qMax(width_, line.naturalTextWidth());
    }
    layout.endLayout();
    height_ = height;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines_ << Line{line.horizontalAdvance(), line.glyphRuns()};
        advance_ = qMax(advance_, line.horizontalAdvance());
    }
}

void LaidText::paint(QPainter &painter, const QRectF &box, int flags, double dotsPerDot) const
{
    if (lines_.isEmpty())
        return;
    const double boxWidth = box.width() / dotsPerDot;
    const double boxHeight = box.height() / dotsPerDot;
    double top = 0.0;
    if (flags & Qt::AlignBottom)
        top = boxHeight - height_;
    else if (flags & Qt::AlignVCenter)
        top = (boxHeight - height_) / 2;
    // drawText cuts what overflows its box; a text that fits is drawn without a clip.
    const bool clips = !(flags & Qt::TextDontClip) && (height_ > boxHeight + 0.5 || width_ > boxWidth + 0.5);
    const bool transforms = clips || dotsPerDot != 1.0;
    QPointF origin = box.topLeft();
    if (transforms) {
        painter.save();
        if (clips)
            painter.setClipRect(box, Qt::IntersectClip);
        painter.translate(origin);
        painter.scale(dotsPerDot, dotsPerDot);
        origin = QPointF();
    }
    for (const Line &line : lines_) {
        double left = 0.0;
        if (flags & Qt::AlignRight)
            left = boxWidth - line.advance;
        else if (flags & Qt::AlignHCenter)
            left = (boxWidth - line.advance) / 2;
        for (const QGlyphRun &run : line.runs)
            painter.drawGlyphRun(origin + QPointF(left, top), run);
    }
    if (transforms)
        painter.restore();
}
