#pragma once

#include "printing/engine/LaidText.h"

#include <QFont>
#include <QString>

#include <memory>

// The height a text needs in a box of a given width, in millimetres, measured at the
// resolution the PDF writer draws with, so that a text that grows is given the room
// it takes on paper. Each text is shaped once per font, width and wrapping: the lines
// are kept (the most recently used few thousand), so that measuring it again, and
// painting it, shape nothing.
class TextMeasure {
public:
    static double height(const QString &text, const QFont &font, double widthMm, int flags);
    // The width of a text on one line, in millimetres.
    static double width(const QString &text, const QFont &font);
    // The text laid out in a box of that width with those Qt text flags.
    static std::shared_ptr<const LaidText> layout(const QString &text, const QFont &font, double widthMm, int flags);
    // Dots per inch of the measuring device and of the PDF writer.
    static constexpr int Resolution = 1200;
    static constexpr double DotsPerMm = Resolution / 25.4;
};
