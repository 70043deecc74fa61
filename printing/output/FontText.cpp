#include "printing/output/FontText.h"

#include <QRawFont>
#include <QtEndian>

#include <utility>

namespace {

// An Arabic letter's initial, medial, final or isolated form, which reads as the letters
// it is a form of.
bool positionalForm(char32_t character)
{
    const QChar::Decomposition tag = QChar::decompositionTag(character);
    return tag == QChar::Initial || tag == QChar::Medial || tag == QChar::Final || tag == QChar::Isolated;
}

quint16 be16(const QByteArray &table, qsizetype at)
{
    return at >= 0 && at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

quint32 be32(const QByteArray &table, qsizetype at)
{
    return at >= 0 && at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

// The glyphs an OpenType coverage table lists, in the order of their coverage index.
QList<quint32> coveredGlyphs(const QByteArray &table, qsizetype at)
{
    QList<quint32> glyphs;
    const int format = be16(table, at);
    const int count = be16(table, at + 2);
    if (format == 1) {
        for (int index = 0; index < count; ++index)
            glyphs << be16(table, at + 4 + 2 * index);
    } else if (format == 2) {
        for (int range = 0; range < count; ++range) {
            const qsizetype record = at + 4 + 6 * range;
            const quint32 start = be16(table, record), end = be16(table, record + 2);
            const int first = be16(table, record + 4);
            for (quint32 glyph = start; glyph <= end && end - start < 0x10000; ++glyph) {
                const qsizetype index = first + qsizetype(glyph - start);
                if (glyphs.size() <= index)
                    glyphs.resize(index + 1);
                glyphs[index] = glyph;
            }
        }
    }
    return glyphs;
}

// A compatibility character, a CJK radical (which looks like the ideograph it is drawn
// with), or an Arabic letter's contextual form.
bool standsForAnother(char32_t character)
{
    if (character >= 0x2E80 && character <= 0x2FDF)
        return true;
    return QChar::decompositionTag(character) == QChar::Compat || positionalForm(character);
}

// GSUB lookup types: 4 ligature substitution, 7 extension (a subtable of another type
// further away).
constexpr int LigatureLookup = 4;
constexpr int ExtensionLookup = 7;
// Ligatures of ligatures deeper than this are taken as a face's fault.
constexpr int DeepestLigature = 4;

} // namespace

QByteArray FontText::faceKey(const QRawFont &font)
{
    // The head table holds the face file's checksum and dates.
    return font.familyName().toUtf8() + '\n' + font.fontTable("head");
}

std::shared_ptr<const FontText> FontText::of(const QRawFont &font)
{
    static QHash<QByteArray, std::shared_ptr<const FontText>> faces;
    const QByteArray key = faceKey(font);
    if (const auto found = faces.constFind(key); found != faces.constEnd())
        return *found;
    std::shared_ptr<FontText> text(new FontText);
    text->readCharacters(font.fontTable("cmap"), be16(font.fontTable("maxp"), 4));
    text->readLigatures(font.fontTable("GSUB"));
    faces.insert(key, text);
    return text;
}

// Each glyph's lowest character of its own from the Unicode subtables of the cmap (format 4 for the
// basic plane, format 12 for all of them).
void FontText::readCharacters(const QByteArray &cmap, int glyphCount)
{
    characters_.assign(glyphCount, 0);
    // A character that only stands for another (the Kangxi radical for 小, the radical
    // supplement's for 黄, U+FB01 for "fi", an Arabic letter's initial form) gives way to
    // one of its own that maps to the same glyph.
    const auto rank = [](char32_t character) { return std::pair(standsForAnother(character), character); };
    const auto note = [&](char32_t character, quint32 glyph) {
        if (glyph != 0 && glyph < characters_.size()
            && (characters_[glyph] == 0 || rank(character) < rank(characters_[glyph])))
            characters_[glyph] = character;
    };
    const int subtables = be16(cmap, 2);
    for (int subtable = 0; subtable < subtables; ++subtable) {
        const int platform = be16(cmap, 4 + 8 * subtable);
        const int encoding = be16(cmap, 6 + 8 * subtable);
        if (!(platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))))
            continue;
        const qsizetype at = be32(cmap, 8 + 8 * subtable);
        const int format = be16(cmap, at);
        if (format == 4) {
            const qsizetype segments = be16(cmap, at + 6) / 2;
            const qsizetype ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                            ranges = deltas + 2 * segments;
            for (qsizetype segment = 0; segment < segments; ++segment) {
                const quint32 start = be16(cmap, starts + 2 * segment), end = be16(cmap, ends + 2 * segment);
                const quint16 delta = be16(cmap, deltas + 2 * segment);
                const quint16 range = be16(cmap, ranges + 2 * segment);
                for (quint32 character = start; character <= end && character != 0xFFFF; ++character) {
                    quint16 glyph = character + delta;
                    if (range != 0) {
                        glyph = be16(cmap, ranges + 2 * segment + range + 2 * (character - start));
                        if (glyph != 0)
                            glyph += delta;
                    }
                    note(character, glyph);
                }
            }
        } else if (format == 12) {
            const quint32 groups = be32(cmap, at + 12);
            for (quint32 group = 0; group < groups && at + 16 + 12 * (group + 1) <= cmap.size(); ++group) {
                const qsizetype entry = at + 16 + 12 * group;
                const quint32 start = be32(cmap, entry), end = qMin(be32(cmap, entry + 4), quint32(0x10FFFF));
                for (quint32 character = start; character <= end; ++character)
                    note(character, be32(cmap, entry + 8) + (character - start));
            }
        }
    }
}

void FontText::readLigatures(const QByteArray &gsub)
{
    const qsizetype lookupList = be16(gsub, 8);
    if (gsub.size() < 10 || lookupList == 0)
        return;
    const int lookups = be16(gsub, lookupList);
    for (int lookup = 0; lookup < lookups; ++lookup) {
        const qsizetype table = lookupList + be16(gsub, lookupList + 2 + 2 * lookup);
        const int type = be16(gsub, table);
        const int subtables = be16(gsub, table + 4);
        for (int subtable = 0; subtable < subtables; ++subtable) {
            const qsizetype at = table + be16(gsub, table + 6 + 2 * subtable);
            if (type == LigatureLookup)
                readLigatureSubtable(gsub, at);
            else if (type == ExtensionLookup && be16(gsub, at + 2) == LigatureLookup)
                readLigatureSubtable(gsub, at + be32(gsub, at + 4));
        }
    }
}

// A ligature substitution: for each first glyph of its coverage, the ligatures that begin
// with it, each its glyph and the glyphs of its other parts.
void FontText::readLigatureSubtable(const QByteArray &gsub, qsizetype at)
{
    if (be16(gsub, at) != 1)
        return;
    const QList<quint32> firsts = coveredGlyphs(gsub, at + be16(gsub, at + 2));
    const int sets = be16(gsub, at + 4);
    for (int set = 0; set < sets && set < firsts.size(); ++set) {
        const qsizetype ligatureSet = at + be16(gsub, at + 6 + 2 * set);
        const int count = be16(gsub, ligatureSet);
        for (int ligature = 0; ligature < count; ++ligature) {
            const qsizetype entry = ligatureSet + be16(gsub, ligatureSet + 2 + 2 * ligature);
            const quint32 glyph = be16(gsub, entry);
            const int components = be16(gsub, entry + 2);
            if (components < 2 || ligatures_.contains(glyph))
                continue;
            QList<quint32> parts{firsts[set]};
            for (int component = 1; component < components; ++component)
                parts << be16(gsub, entry + 4 + 2 * (component - 1));
            ligatures_.insert(glyph, parts);
        }
    }
}

char32_t FontText::character(quint32 glyph) const
{
    return glyph < characters_.size() ? characters_[glyph] : 0;
}

QString FontText::text(quint32 glyph) const
{
    return text(glyph, 0);
}

// A ligature glyph reads as the letters it joins where the cmap gives it no character or
// one that only stands for others (U+FB01 for "fi"); else the cmap's character stands, as
// "é" does where a face also builds it from "e" and an accent by a ligature.
QString FontText::text(quint32 glyph, int depth) const
{
    const char32_t found = character(glyph);
    const bool standsForOthers = found == 0 || standsForAnother(found);
    if (const auto ligature = ligatures_.constFind(glyph);
        standsForOthers && ligature != ligatures_.constEnd() && depth < DeepestLigature) {
        QString letters;
        for (const quint32 part : *ligature)
            letters += text(part, depth + 1);
        if (!letters.isEmpty())
            return letters;
    }
    if (positionalForm(found))
        return QChar::decomposition(found);
    return found == 0 ? QString() : QString::fromUcs4(&found, 1);
}
