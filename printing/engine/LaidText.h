#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;
class QRectF;

// A text shaped and broken into lines once, at the measuring resolution, the way
// QPainter::drawText lays it out in a box (lines on whole dots, the font's leading
// between them), so that what the layout measured is what the page shows, drawn from
// the same glyphs without shaping the text again.
class LaidText {
public:
    // flags: Qt text flags; only the wrapping and justification ones shape the lines,
    // the alignment is applied when painting.
    LaidText(const QString &text, const QFont &font, const QPaintDevice *device, double widthDots, int flags);

    // In dots of the measuring resolution.
    double height() const { return height_; }
    double naturalWidth() const { return width_; }
    // The advance of its longest line: where a text set after it on the line would begin.
    double advance() const { return advance_; }

    // Draws the lines in a box given in the painter's coordinates, which are dots of
    // dotsPerDot times the measuring resolution.
    void paint(QPainter &painter, const QRectF &box, int flags, double dotsPerDot) const;

private:
    struct Line {
        double advance = 0.0;
        QList<QGlyphRun> runs;
    };
    QList<Line> lines_;
    double height_ = 0.0;
    double width_ = 0.0;
    double advance_ = 0.0;
};
