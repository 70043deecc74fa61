#pragma once

#include "printing/output/EmbeddedFace.h"
#include "printing/output/FontText.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRawFont>

#include <memory>
#include <set>
#include <vector>

class PdfFile;

// The fonts of one PDF document: each face its texts are drawn with becomes one
// composite font (Identity-H, character codes being the face's codes of its glyphs) that
// embeds a subset of the glyphs the document drew, TrueType or CFF as the face has them, with a map from each glyph back to
// the letters it stands for (FontText) so that the text can be read out of the file again.
// One face file is one font, whatever styles Qt draws it in.
class PdfFonts {
public:
    struct Font {
        QByteArray name;
        int object = 0;
        std::shared_ptr<const EmbeddedFace> face;
        std::shared_ptr<const FontText> text;
        // Marked by glyph number: a run notes its glyphs without a search.
        std::vector<bool> used;

        std::set<quint32> glyphs() const;
    };

    explicit PdfFonts(PdfFile &file) : file_(file) {}

    // The font a run of glyphs in that font is drawn with, its glyphs noted as used;
    // null for a face that cannot be embedded.
    Font *use(const QRawFont &font, const QList<quint32> &glyphs);
    // The entries of the fonts in a resource dictionary.
    QByteArray resources() const;
    // Writes each font with its subset.
    void finish();

private:
    void write(const Font &font);

    PdfFile &file_;
    QList<std::shared_ptr<Font>> fonts_;
    QHash<QRawFont, Font *> byRawFont_;
};
