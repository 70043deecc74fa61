#pragma once

#include "printing/output/FontText.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRawFont>

#include <memory>

class PdfFile;

// The fonts of one PDF document for the faces it cannot embed (Type 1 faces, such as the
// URW faces Qt may take for Nimbus Sans, and CFF faces keyed by glyph names): Type 3 fonts whose glyphs are the outlines Qt draws for
// them (with the slant or weight Qt gives a style the face lacks), so that such text is
// drawn as it was and still read back as text through each font's map to the characters.
// A Type 3 font has 255 codes; a face that draws more glyphs gets more fonts.
class PdfOutlineFonts {
public:
    struct Code {
        int font = 0;
        quint8 code = 0;
        // In thousandths of the font's size.
        double advance = 0.0;
    };

    explicit PdfOutlineFonts(PdfFile &file) : file_(file) {}

    // Each glyph of a run in that font, as the font and the code it is drawn with.
    QList<Code> use(const QRawFont &font, const QList<quint32> &glyphs);
    QByteArray nameOf(int font) const { return fonts_[font].name; }
    // The entries of the fonts in a resource dictionary.
    QByteArray resources() const;
    // Writes each font with its glyphs.
    void finish();

private:
    struct Face {
        QRawFont font;
        std::shared_ptr<const FontText> text;
        QHash<quint32, Code> codes;
        // The font its next glyph goes into.
        int open = -1;
    };
    struct Type3 {
        QByteArray name;
        int object = 0;
        const Face *face = nullptr;
        // The glyph of each code from 1 on.
        QList<quint32> glyphs;
        QList<double> advances;
    };
    Code codeOf(Face &face, quint32 glyph);
    void write(const Type3 &font);

    PdfFile &file_;
    QList<std::shared_ptr<Face>> faces_;
    QHash<QRawFont, Face *> byRawFont_;
    QList<Type3> fonts_;
};
