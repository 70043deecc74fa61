#pragma once

#include <QGlyphRun>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPaintDevice;
class QPainter;
class QRectF;

// A text shaped and broken into lines once, at the measuring resolution, the way
// QPainter::drawText lays it out in a box (lines on whole dots, the font's leading
// between them), so that what the layout measured is what the page shows, drawn from
// the same glyphs without shaping the text again. A text that wraps breaks only at the
// blanks between its words (LineBreaker), never at a "/" or "-" inside one: a word wider
// than the box stands whole on its line, past the box, unless the flags ask for it to
// break at a character (WordsOrAnywhere).
class LaidText {
public:
    // Wrapping flags: between words, and inside a word only where it is wider than the box.
    static constexpr int WordsOrAnywhere = Qt::TextWordWrap | Qt::TextWrapAnywhere;
    // A wrapping text on fixed stock: a short group in parentheses ("(5 ml)") and a number with
    // its unit ("500 mg") stay on one line where they fit one (a bit no Qt flag takes).
    static constexpr int KeepGroups = 0x01000000;

    // flags: Qt text flags; only the wrapping and justification ones shape the lines,
    // the alignment is applied when painting.
    LaidText(const QString &text, const QFont &font, const QPaintDevice *device, double widthDots, int flags);

    // In dots of the measuring resolution.
    double height() const { return height_; }
    double naturalWidth() const { return width_; }
    // The advance of its longest line: where a text set after it on the line would begin.
    double advance() const { return advance_; }
    qsizetype lineCount() const { return lines_.size(); }

    // Draws the lines in a box given in the painter's coordinates, which are dots of
    // dotsPerDot times the measuring resolution.
    void paint(QPainter &painter, const QRectF &box, int flags, double dotsPerDot) const;

    // What paint draws, for a writer that draws the glyphs itself; box sizes in dots of
    // the measuring resolution. True when the text is cut to its box.
    bool clipsIn(const QSizeF &box, int flags) const;
    // Each run of glyphs with where its positions start from the box's top left.
    void forEachRun(const QSizeF &box, int flags, const std::function<void(QPointF, const QGlyphRun &)> &run) const;
    // The text of each line, with the blanks it ends in (a line separator for a line feed).
    QStringList lineTexts() const;

private:
    struct Line {
        double advance = 0.0;
        QList<QGlyphRun> runs;
        int from = 0;
        int length = 0;
    };
    QString text_;
    QList<Line> lines_;
    double height_ = 0.0;
    double width_ = 0.0;
    double advance_ = 0.0;
};
