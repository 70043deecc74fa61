#include "printing/output/EmbeddedFace.h"

#include "printing/output/CffCharset.h"
#include "printing/output/FontText.h"
#include "text/Failure.h"

#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <hb-subset.h>

namespace {

quint16 u16(const QByteArray &table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

qint16 s16(const QByteArray &table, qsizetype at)
{
    return qint16(u16(table, at));
}

quint32 u32(const QByteArray &table, qsizetype at)
{
    return at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

// The PostScript name (name id 6) of the face, from its Windows or its Macintosh record.
QString postScriptNameIn(const QByteArray &name)
{
    const int count = u16(name, 2);
    const qsizetype strings = u16(name, 4);
    for (int record = 0; record < count; ++record) {
        const qsizetype at = 6 + 12 * record;
        if (u16(name, at + 6) != 6)
            continue;
        const int platform = u16(name, at);
        const qsizetype length = u16(name, at + 8);
        const qsizetype offset = strings + u16(name, at + 10);
        if (offset + length > name.size())
            continue;
        if (platform == 3) {
            QString text;
            for (qsizetype c = 0; c + 1 < length; c += 2)
                text.append(QChar(u16(name, offset + c)));
            return text;
        }
        if (platform == 1)
            return QString::fromLatin1(name.constData() + offset, length);
    }
    return QString();
}

// A name as a PDF name takes it: printable ASCII without delimiters.
QString pdfNameOf(const QString &name)
{
    QString kept;
    for (const QChar c : name)
        if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c))
            kept.append(c);
    return kept;
}


// The tables a PDF's font program of each kind is made of: the outlines, the metrics, and
// for TrueType the hinting programs and values.
const char *const TrueTypeTables[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep"};
const char *const CffTables[] = {"head", "hhea", "maxp", "hmtx", "CFF "};

hb_tag_t tagOf(const char *tag)
{
    return hb_tag_from_string(tag, 4);
}

// The face's tables as one font file HarfBuzz reads; Qt gives a face's tables, not its file.
hb_face_t *hbFaceOf(const QRawFont &font, bool trueType)
{
    hb_face_t *builder = hb_face_builder_create();
    const auto add = [&](const char *tag) {
        const QByteArray table = font.fontTable(tag);
        if (table.isEmpty())
            return;
        hb_blob_t *blob = hb_blob_create(table.constData(), uint(table.size()), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
        hb_face_builder_add_table(builder, tagOf(tag), blob);
        hb_blob_destroy(blob);
    };
    if (trueType)
        for (const char *tag : TrueTypeTables)
            add(tag);
    else
        for (const char *tag : CffTables)
            add(tag);
    hb_blob_t *file = hb_face_reference_blob(builder);
    hb_face_destroy(builder);
    hb_face_t *face = hb_face_create(file, 0);
    hb_blob_destroy(file);
    return face;
}

QByteArray bytesOf(hb_blob_t *blob)
{
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    const QByteArray bytes(data, qsizetype(length));
    hb_blob_destroy(blob);
    return bytes;
}

} // namespace

void EmbeddedFace::FaceRelease::operator()(hb_face_t *face) const
{
    hb_face_destroy(face);
}

EmbeddedFace::~EmbeddedFace() = default;

std::shared_ptr<const EmbeddedFace> EmbeddedFace::of(const QRawFont &font)
{
    // One face file is one face, whatever style Qt draws it in (a synthetic italic).
    static QHash<QByteArray, std::shared_ptr<const EmbeddedFace>> faces;
    const QByteArray key = FontText::faceKey(font);
    if (const auto found = faces.constFind(key); found != faces.constEnd())
        return *found;
    std::shared_ptr<EmbeddedFace> face(new EmbeddedFace);
    face->head_ = font.fontTable("head");
    face->hhea_ = font.fontTable("hhea");
    face->hmtx_ = font.fontTable("hmtx");
    const bool trueType = !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
    const QByteArray cff = trueType ? QByteArray() : font.fontTable("CFF ");
    // A CFF font keyed by glyph names is not embedded: it is drawn as Type 3 outlines.
    face->cids_ = cffGlyphCids(cff, u16(font.fontTable("maxp"), 4));
    if ((!trueType && face->cids_.empty()) || face->head_.size() < 54 || face->hhea_.size() < 36) {
        faces.insert(key, nullptr);
        return nullptr;
    }
    face->outlines_ = trueType ? Outlines::TrueType : Outlines::Cff;
    face->tables_.reset(hbFaceOf(font, trueType));
    face->readMetrics(font);
    faces.insert(key, face);
    return face;
}

void EmbeddedFace::readMetrics(const QRawFont &font)
{
    unitsPerEm_ = qMax(1, int(u16(head_, 18)));
    horizontalMetrics_ = qMax(1, int(u16(hhea_, 34)));
    const double scale = 1000.0 / unitsPerEm_;
    box_ = QRectF(QPointF(s16(head_, 36) * scale, s16(head_, 38) * scale),
                  QPointF(s16(head_, 40) * scale, s16(head_, 42) * scale));
    ascent_ = s16(hhea_, 4) * scale;
    descent_ = s16(hhea_, 6) * scale;
    const QByteArray os2 = font.fontTable("OS/2");
    capHeight_ = u16(os2, 0) >= 2 && os2.size() >= 90 ? s16(os2, 88) * scale : ascent_;
    // As FreeType reads a face's style: from the OS/2 table's selection, else the head's.
    if (os2.size() >= 64) {
        const quint16 selection = u16(os2, 62);
        italic_ = selection & 0x0201;
        bold_ = selection & 0x0020;
    } else {
        const quint16 macStyle = u16(head_, 44);
        italic_ = macStyle & 0x0002;
        bold_ = macStyle & 0x0001;
    }
    const QByteArray post = font.fontTable("post");
    italicAngle_ = qint32(u32(post, 4)) / 65536.0;
    fixedPitch_ = u32(post, 12) != 0;
    postScriptName_ = pdfNameOf(postScriptNameIn(font.fontTable("name")));
    if (postScriptName_.isEmpty())
        postScriptName_ = pdfNameOf(font.familyName() + u'-' + font.styleName());
}

double EmbeddedFace::advance(quint32 glyph) const
{
    const int metric = int(qMin(glyph, quint32(horizontalMetrics_ - 1)));
    return u16(hmtx_, 4 * metric) * 1000.0 / unitsPerEm_;
}

quint32 EmbeddedFace::code(quint32 glyph) const
{
    if (cids_.empty())
        return glyph;
    return glyph < cids_.size() ? cids_[glyph] : 0;
}

QByteArray EmbeddedFace::subset(const std::set<quint32> &glyphs) const
{
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    if (!input)
        throw Failure(QStringLiteral("No memory for a subset of the font %1").arg(postScriptName_));
    hb_set_t *kept = hb_subset_input_glyph_set(input);
    hb_set_add(kept, 0);
    for (const quint32 glyph : glyphs)
        hb_set_add(kept, glyph);
    // A TrueType subset keeps the glyph numbers, which are the codes; a CFF one (CID-keyed)
    // keeps each glyph's CID, which is its code, and numbers its glyphs anew.
    hb_subset_input_set_flags(input, outlines_ == Outlines::TrueType ? HB_SUBSET_FLAGS_RETAIN_GIDS
                                                                     : HB_SUBSET_FLAGS_DEFAULT);
    hb_face_t *subset = hb_subset_or_fail(tables_.get(), input);
    hb_subset_input_destroy(input);
    QByteArray program;
    if (subset) {
        program = bytesOf(outlines_ == Outlines::Cff ? hb_face_reference_table(subset, tagOf("CFF "))
                                                     : hb_face_reference_blob(subset));
        hb_face_destroy(subset);
    }
    if (program.isEmpty())
        throw Failure(QStringLiteral("HarfBuzz could not make a subset of the font %1").arg(postScriptName_));
    return program;
}
