#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QRawFont;

// A TrueType face as a PDF embeds it, read from the font's tables once per process: the
// metrics its font descriptor gives, each glyph's advance, and subsets of its outlines.
class TrueTypeFace {
public:
    // The face a shaped run's font is drawn with; null when its tables are not TrueType
    // outlines (no glyf table).
    static std::shared_ptr<const TrueTypeFace> of(const QRawFont &font);

    const QString &postScriptName() const { return postScriptName_; }
    // In thousandths of an em, as a PDF font gives its metrics.
    const QRectF &box() const { return box_; }
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double capHeight() const { return capHeight_; }
    double italicAngle() const { return italicAngle_; }
    bool fixedPitch() const { return fixedPitch_; }
    // What the face itself is drawn as; a font asking for more is slanted or emboldened.
    bool italic() const { return italic_; }
    bool bold() const { return bold_; }
    double advance(quint32 glyph) const;

    // A TrueType font with the outlines of the glyphs (in ascending order) and of the
    // glyphs they are built from; every other glyph is empty and keeps its number.
    QByteArray subset(const QList<quint32> &glyphs) const;

private:
    TrueTypeFace() = default;
    void readMetrics(const QRawFont &font);
    QByteArray glyph(quint32 glyph) const;
    void addComponents(quint32 glyph, std::vector<bool> &kept) const;

    QByteArray head_, hhea_, maxp_, hmtx_, loca_, glyf_;
    // Copied into every subset as they are: the hinting programs and values.
    QList<std::pair<QByteArray, QByteArray>> hinting_;
    QString postScriptName_;
    int glyphCount_ = 0;
    int horizontalMetrics_ = 0;
    bool longOffsets_ = false;
    double unitsPerEm_ = 1000.0;
    QRectF box_;
    double ascent_ = 0.0;
    double descent_ = 0.0;
    double capHeight_ = 0.0;
    double italicAngle_ = 0.0;
    bool fixedPitch_ = false;
    bool italic_ = false;
    bool bold_ = false;
};
