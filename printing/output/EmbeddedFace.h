#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <memory>
#include <set>
#include <vector>

class QRawFont;
struct hb_face_t;

// A face as a PDF embeds it, read from the font's tables once per process: the metrics
// its font descriptor gives, each glyph's advance and the code a PDF font shows it with,
// and subsets of its outlines, which HarfBuzz makes. Its outlines are TrueType (a glyf
// table) or CID-keyed CFF, as Noto Sans CJK has them.
class EmbeddedFace {
public:
    enum class Outlines { TrueType, Cff };

    // The face a shaped run's font is drawn with; null when it has neither kind of
    // outlines (a Type 1 face, a CFF face keyed by glyph names).
    static std::shared_ptr<const EmbeddedFace> of(const QRawFont &font);
    ~EmbeddedFace();

    Outlines outlines() const { return outlines_; }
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
    // The character code (and CID) of the glyph in the face's PDF font: its CID in a CFF
    // face, its number in a TrueType one.
    quint32 code(quint32 glyph) const;

    // The font program of a subset with the glyphs and those they are built from, as the
    // PDF embeds it: a TrueType font whose glyphs keep their numbers, or a bare CFF font
    // whose glyphs keep their CIDs. Throws Failure where HarfBuzz cannot make it.
    QByteArray subset(const std::set<quint32> &glyphs) const;

private:
    EmbeddedFace() = default;
    void readMetrics(const QRawFont &font);

    struct FaceRelease {
        void operator()(hb_face_t *face) const;
    };
    std::unique_ptr<hb_face_t, FaceRelease> tables_;
    Outlines outlines_ = Outlines::TrueType;
    QByteArray head_, hhea_, hmtx_;
    // Each glyph's CID; empty for a TrueType face.
    std::vector<quint32> cids_;
    QString postScriptName_;
    int horizontalMetrics_ = 0;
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
