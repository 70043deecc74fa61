#pragma once

#include <QFont>
#include <QString>

// The height a text needs in a box of a given width, in millimetres, measured at the
// resolution the PDF writer draws with, so that a text that grows is given the room
// it takes on paper.
class TextMeasure {
public:
    static double height(const QString &text, const QFont &font, double widthMm, int flags);
    // The width of a text on one line, in millimetres.
    static double width(const QString &text, const QFont &font);
    // The text cut to a width with "…" at its end; the text itself when it fits.
    static QString elided(const QString &text, const QFont &font, double widthMm);
    // Dots per inch of the measuring device and of the PDF writer.
    static constexpr int Resolution = 1200;
};
