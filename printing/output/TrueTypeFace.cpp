/*
 * Reads the tables of a TrueType face and writes a smaller font file that holds the outlines of
 * chosen glyphs. of() loads and caches one object per face, and readMetrics() derives its measures
 * in thousandths of an em, the unit PDF uses for fonts. subset() marks the wanted glyphs and the
 * parts of composites, then rebuilds the outline and metric tables and assembles the file. Glyphs
 * keep their numbers throughout, so references inside composites need no rewriting. Numbers in the
 * tables are big-endian, and the reading helpers return 0 beyond a table's end.
 */
#include "printing/output/TrueTypeFace.h"

#include "printing/output/FontText.h"

#include <QHash>
#include <QRawFont>
#include <QtEndian>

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

void put16(QByteArray &table, qsizetype at, quint16 value)
{
    // A write that doesn't fit is dropped, so patching never makes a table longer.
    if (at + 2 <= table.size())
        qToBigEndian<quint16>(value, table.data() + at);
}

void put32(QByteArray &table, qsizetype at, quint32 value)
{
    if (at + 4 <= table.size())
        qToBigEndian<quint32>(value, table.data() + at);
}

void append16(QByteArray &to, quint16 value)
{
    to.append(char(value >> 8)).append(char(value));
}

void append32(QByteArray &to, quint32 value)
{
    append16(to, quint16(value >> 16));
    append16(to, quint16(value));
}

// Sums the table as big-endian 32-bit words, wrapping on overflow, with missing bytes at the end
// taken as 0: the bytes 00 00 00 01 02 give 1 + 0x02000000 = 0x02000001.
quint32 checksumOf(const QByteArray &table)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        quint32 word = 0;
        for (int byte = 0; byte < 4; ++byte)
            word = (word << 8) | (at + byte < table.size() ? quint8(table[at + byte]) : 0);
        sum += word;
    }
    return sum;
}

// The PostScript name (name id 6) of the face, from its Windows or its Macintosh record.
QString postScriptNameIn(const QByteArray &name)
{
    const int count = u16(name, 2);
    const qsizetype strings = u16(name, 4);
    for (int record = 0; record < count; ++record) {
        // Records of 12 bytes follow a 6-byte header; their text offsets count from the start of
        // the string area.
        const qsizetype at = 6 + 12 * record;
        if (u16(name, at + 6) != 6)
            continue;
        const int platform = u16(name, at);
        const qsizetype length = u16(name, at + 8);
        const qsizetype offset = strings + u16(name, at + 10);
        if (offset + length > name.size())
            continue;
        // Windows records hold big-endian UTF-16, Macintosh records one byte per character. The
        // first usable record of either kind wins.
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
    // Blanks go as well, so "Sans (Bold)" becomes "SansBold".
    QString kept;
    for (const QChar c : name)
        if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c))
            kept.append(c);
    return kept;
}

// A composite glyph's parts follow its 10-byte header: flags, glyph, then arguments and
// a transform whose sizes the flags give.
constexpr quint16 ArgumentsAreWords = 0x0001;
constexpr quint16 HasScale = 0x0008;
constexpr quint16 MoreComponents = 0x0020;
constexpr quint16 HasXAndYScale = 0x0040;
constexpr quint16 HasTwoByTwo = 0x0080;

} // namespace

std::shared_ptr<const TrueTypeFace> TrueTypeFace::of(const QRawFont &font)
{
    // One face file is one face, whatever style Qt draws it in (a synthetic italic).
    static QHash<QByteArray, std::shared_ptr<const TrueTypeFace>> faces;
    const QByteArray key = FontText::faceKey(font);
    if (const auto found = faces.constFind(key); found != faces.constEnd())
        return *found;
    std::shared_ptr<TrueTypeFace> face(new TrueTypeFace);
    face->head_ = font.fontTable("head");
    face->hhea_ = font.fontTable("hhea");
    face->maxp_ = font.fontTable("maxp");
    face->hmtx_ = font.fontTable("hmtx");
    face->loca_ = font.fontTable("loca");
    face->glyf_ = font.fontTable("glyf");
    // Without TrueType outlines there is nothing to subset. The minimum sizes cover the fixed
    // offsets read from head and hhea later. The null result is cached too, so such a face isn't
    // loaded again.
    if (face->glyf_.isEmpty() || face->loca_.isEmpty() || face->head_.size() < 54 || face->hhea_.size() < 36) {
        faces.insert(key, nullptr);
        return nullptr;
    }
    // These tables are optional and go into the subset unchanged. The blank in "cvt " belongs to
    // the tag, which must be four bytes long for the table directory.
    for (const char *tag : {"cvt ", "fpgm", "prep"})
        if (const QByteArray table = font.fontTable(tag); !table.isEmpty())
            face->hinting_.append({QByteArray(tag), table});
    face->readMetrics(font);
    faces.insert(key, face);
    return face;
}

void TrueTypeFace::readMetrics(const QRawFont &font)
{
    // The lower limits of 1 here and for horizontalMetrics_ keep a zero in the font from causing a
    // division by zero or an index below 0.
    unitsPerEm_ = qMax(1, int(u16(head_, 18)));
    longOffsets_ = s16(head_, 50) == 1;
    glyphCount_ = u16(maxp_, 4);
    horizontalMetrics_ = qMax(1, int(u16(hhea_, 34)));
    // With 2048 units per em, an ascent of 1901 becomes about 928.2.
    const double scale = 1000.0 / unitsPerEm_;
    // Font coordinates grow upwards, so the rectangle's top() holds the lowest y and its bottom()
    // the highest.
    box_ = QRectF(QPointF(s16(head_, 36) * scale, s16(head_, 38) * scale),
                  QPointF(s16(head_, 40) * scale, s16(head_, 42) * scale));
    ascent_ = s16(hhea_, 4) * scale;
    descent_ = s16(hhea_, 6) * scale;
    const QByteArray os2 = font.fontTable("OS/2");
    // The capital height exists from version 2 of the OS/2 table on; for older or shorter tables
    // the ascent stands in for it.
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
    // The angle is a signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
    italicAngle_ = qint32(u32(post, 4)) / 65536.0;
    fixedPitch_ = u32(post, 12) != 0;
    postScriptName_ = pdfNameOf(postScriptNameIn(font.fontTable("name")));
    // A face without a usable name record gets one made of family and style: "DejaVu Sans" and
    // "Bold" give "DejaVuSans-Bold".
    if (postScriptName_.isEmpty())
        postScriptName_ = pdfNameOf(font.familyName() + u'-' + font.styleName());
}

double TrueTypeFace::advance(quint32 glyph) const
{
    // Glyphs past the last full metric share its advance, which is how fonts store fixed-width
    // runs.
    const int metric = int(qMin(glyph, quint32(horizontalMetrics_ - 1)));
    return u16(hmtx_, 4 * metric) * 1000.0 / unitsPerEm_;
}

QByteArray TrueTypeFace::glyph(quint32 glyph) const
{
    if (glyph >= quint32(glyphCount_))
        return QByteArray();
    // The short form of loca stores half the offset, so an entry of 100 means byte 200. A glyph's
    // outline ends where the next one starts.
    const quint32 start = longOffsets_ ? u32(loca_, 4 * glyph) : 2u * u16(loca_, 2 * glyph);
    const quint32 end = longOffsets_ ? u32(loca_, 4 * (glyph + 1)) : 2u * u16(loca_, 2 * (glyph + 1));
    // Equal offsets mean a glyph without an outline, such as a blank; offsets that run backwards
    // or past the table are treated the same way.
    if (end <= start || end > quint32(glyf_.size()))
        return QByteArray();
    // The result points into glyf_ without copying, so it must not outlive this face.
    return QByteArray::fromRawData(glyf_.constData() + start, end - start);
}

// Every glyph a composite is built from, through composites of composites, whatever its
// number, each once (so a faulty face whose composite names itself ends the walk).
void TrueTypeFace::addComponents(quint32 composite, std::vector<bool> &kept) const
{
    // A list of pending glyphs replaces recursion, so deep nesting can't exhaust the stack.
    std::vector<quint32> pending{composite};
    while (!pending.empty()) {
        const QByteArray outline = glyph(pending.back());
        pending.pop_back();
        // A negative contour count marks a composite. An empty outline reads as 0 and is skipped
        // as well.
        if (s16(outline, 0) >= 0)
            continue;
        qsizetype at = 10;
        quint16 flags = MoreComponents;
        while ((flags & MoreComponents) && at + 4 <= outline.size()) {
            flags = u16(outline, at);
            const quint32 component = u16(outline, at + 2);
            // Flags and glyph number take 4 bytes, the arguments 4 or 2 more, and the transform up
            // to 8. With word arguments and a single scale, the next part starts 4 + 4 + 2 = 10
            // bytes on.
            at += 4 + ((flags & ArgumentsAreWords) ? 4 : 2);
            at += (flags & HasScale) ? 2 : (flags & HasXAndYScale) ? 4 : (flags & HasTwoByTwo) ? 8 : 0;
            // Marking a part before it is queued means it is queued once at most, which makes the
            // walk end.
            if (component < kept.size() && !kept[component]) {
                kept[component] = true;
                pending.push_back(component);
            }
        }
    }
}

QByteArray TrueTypeFace::subset(const QList<quint32> &glyphs) const
{
    // Glyph 0 is the face's "missing" glyph, which every font starts with. The subset ends
    // at the highest glyph kept, which may be a part above every glyph drawn.
    std::vector<bool> kept(qMax(glyphCount_, 1), false);
    kept[0] = true;
    // A glyph that an earlier composite already marked as its part was walked together with it, so
    // it needs no second walk. Numbers beyond the face are ignored.
    for (const quint32 used : glyphs)
        if (used < kept.size() && !kept[used]) {
            kept[used] = true;
            addComponents(used, kept);
        }
    quint32 count = quint32(kept.size());
    while (count > 1 && !kept[count - 1])
        --count;

    QByteArray glyf, loca, hmtx;
    loca.reserve(4 * (count + 1));
    hmtx.reserve(4 * count);
    for (quint32 index = 0; index < count; ++index) {
        // A glyph that isn't kept adds no bytes, so its offset equals the next one and it reads as
        // empty while its number stays taken.
        append32(loca, quint32(glyf.size()));
        if (kept[index]) {
            glyf.append(glyph(index));
            // Padding makes the next outline start on a 4-byte boundary.
            glyf.append((4 - glyf.size() % 4) % 4, '\0');
        }
        const int metric = int(qMin(index, quint32(horizontalMetrics_ - 1)));
        // Each glyph gets a full pair of advance and left bearing, even where the face shares
        // advances. With 3 full metrics, glyph 5 takes its advance from metric 2 and its bearing
        // from byte 4 * 3 + 2 * (5 - 3) = 16.
        append16(hmtx, u16(hmtx_, 4 * metric));
        append16(hmtx, index < quint32(horizontalMetrics_)
                           ? u16(hmtx_, 4 * index + 2)
                           : u16(hmtx_, 4 * horizontalMetrics_ + 2 * (index - horizontalMetrics_)));
    }
    append32(loca, quint32(glyf.size()));

    QByteArray head = head_, hhea = hhea_, maxp = maxp_;
    // The file's checksum adjustment must be 0 while the sums are taken; the real value is filled
    // in at the end.
    put32(head, 8, 0);
    // The new loca has 4-byte offsets whatever the face used, and head has to say so.
    put16(head, 50, 1);
    // hmtx now has one full metric per glyph, so the metric count here and the glyph count in maxp
    // are the same number.
    put16(hhea, 34, quint16(count));
    put16(maxp, 4, quint16(count));

    // The table directory lists its tables in the order of their tags.
    QList<std::pair<QByteArray, QByteArray>> tables = hinting_;
    tables << std::pair{QByteArray("glyf"), glyf} << std::pair{QByteArray("head"), head}
           << std::pair{QByteArray("hhea"), hhea} << std::pair{QByteArray("hmtx"), hmtx}
           << std::pair{QByteArray("loca"), loca} << std::pair{QByteArray("maxp"), maxp};
    std::sort(tables.begin(), tables.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    const int tableCount = int(tables.size());
    // Finds the largest power of two within the table count, for the header's binary search
    // fields. Nine tables give 8 and 3, so the fields are 128, 3 and 16.
    int power = 1, log2 = 0;
    while (power * 2 <= tableCount) {
        power *= 2;
        ++log2;
    }
    QByteArray font;
    append32(font, 0x00010000);
    append16(font, quint16(tableCount));
    append16(font, quint16(16 * power));
    append16(font, quint16(log2));
    append16(font, quint16(16 * (tableCount - power)));
    // The first table follows the 12-byte header and 16 bytes of directory per table: byte 156 for
    // nine tables.
    qsizetype offset = 12 + 16 * tableCount;
    for (const auto &[tag, table] : tables) {
        font.append(tag);
        append32(font, checksumOf(table));
        append32(font, quint32(offset));
        append32(font, quint32(table.size()));
        // The directory states the unpadded length, but offsets advance by the padded one: a table
        // of 54 bytes moves the next by 56. The loop that appends the tables must pad in the same
        // way.
        offset += (table.size() + 3) / 4 * 4;
    }
    qsizetype headAt = 0;
    for (const auto &[tag, table] : tables) {
        if (tag == "head")
            headAt = font.size();
        font.append(table);
        font.append((4 - font.size() % 4) % 4, '\0');
    }
    // Fills in head's adjustment so that the words of the whole file add up to 0xB1B0AFBA. This
    // has to be the last change, since a later one would alter the sum.
    put32(font, headAt + 8, 0xB1B0AFBA - checksumOf(font));
    return font;
}
