#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QRawFont;

// What each glyph of a face stands for in text, so that a PDF reader reads back the
// letters a text was shaped from: the character the face's cmap maps to the glyph (the
// lowest, where several are, a compatibility character only where no other is), and for a ligature glyph (fi, fl) the letters of its parts,
// from the ligatures of the face's GSUB table. Read once per face file and
// process, whatever the face's outlines.
class FontText {
public:
    static std::shared_ptr<const FontText> of(const QRawFont &font);
    // The same text for every font drawn from one face file (a synthetic italic too).
    static QByteArray faceKey(const QRawFont &font);

    // The empty text for a glyph that stands for no character.
    QString text(quint32 glyph) const;
    // The character the cmap maps to the glyph; 0 for none.
    char32_t character(quint32 glyph) const;

private:
    FontText() = default;
    void readCharacters(const QByteArray &cmap, int glyphCount);
    void readLigatures(const QByteArray &gsub);
    void readLigatureSubtable(const QByteArray &gsub, qsizetype at);
    QString text(quint32 glyph, int depth) const;

    std::vector<char32_t> characters_;
    // Each ligature glyph's parts, the first ligature found for it.
    QHash<quint32, QList<quint32>> ligatures_;
};
