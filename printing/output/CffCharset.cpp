#include "printing/output/CffCharset.h"


#include <optional>

namespace {

quint32 cffUnsigned(const QByteArray &data, qsizetype at, int size)
{
    if (at < 0 || size < 1 || size > 4 || at + size > data.size())
        return 0;
    quint32 value = 0;
    for (int byte = 0; byte < size; ++byte)
        value = (value << 8) | quint8(data[at + byte]);
    return value;
}

// Where the first entry of the INDEX at `at` starts and ends, and where the INDEX ends.
struct IndexSpan {
    qsizetype first = 0, firstEnd = 0, end = 0;
};

std::optional<IndexSpan> indexAt(const QByteArray &data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return std::nullopt;
    const quint32 count = cffUnsigned(data, at, 2);
    if (count == 0)
        return IndexSpan{at + 2, at + 2, at + 2};
    const int offSize = int(cffUnsigned(data, at + 2, 1));
    const qsizetype offsets = at + 3, base = offsets + qsizetype(count + 1) * offSize - 1;
    const qsizetype first = base + cffUnsigned(data, offsets, offSize);
    const qsizetype firstEnd = base + cffUnsigned(data, offsets + offSize, offSize);
    const qsizetype end = base + cffUnsigned(data, offsets + qsizetype(count) * offSize, offSize);
    if (offSize < 1 || offSize > 4 || firstEnd < first || end > data.size())
        return std::nullopt;
    return IndexSpan{first, firstEnd, end};
}

// What the Top DICT says of the charset: its offset, and whether the font is CID-keyed
// (it has the ROS operator, 12 30).
struct TopDict {
    qsizetype charset = 0;
    bool cidKeyed = false;
};

TopDict readTopDict(const QByteArray &data, qsizetype at, qsizetype end)
{
    TopDict top;
    double last = 0.0;
    while (at < end) {
        const int b0 = quint8(data[at]);
        if (b0 == 12) {
            top.cidKeyed |= at + 1 < end && quint8(data[at + 1]) == 30;
            at += 2;
        } else if (b0 <= 21) {
            if (b0 == 15)
                top.charset = qsizetype(last);
            ++at;
        } else if (b0 == 28) {
            last = qint16(cffUnsigned(data, at + 1, 2));
            at += 3;
        } else if (b0 == 29) {
            last = qint32(cffUnsigned(data, at + 1, 4));
            at += 5;
        } else if (b0 == 30) {
            // A real number: nibbles up to one of 0xf. The charset's offset is never one.
            ++at;
            while (at < end && (quint8(data[at]) & 0x0f) != 0x0f && (quint8(data[at]) >> 4) != 0x0f)
                ++at;
            ++at;
            last = 0.0;
        } else if (b0 >= 32 && b0 <= 246) {
            last = b0 - 139;
            ++at;
        } else if (b0 >= 247 && b0 <= 250) {
            last = (b0 - 247) * 256 + int(cffUnsigned(data, at + 1, 1)) + 108;
            at += 2;
        } else if (b0 >= 251 && b0 <= 254) {
            last = -(b0 - 251) * 256 - int(cffUnsigned(data, at + 1, 1)) - 108;
            at += 2;
        } else {
            ++at;
        }
    }
    return top;
}

} // namespace

std::vector<quint32> cffGlyphCids(const QByteArray &cff, int glyphCount)
{
    const int headerSize = int(cffUnsigned(cff, 2, 1));
    const auto names = indexAt(cff, headerSize);
    const auto topDicts = names ? indexAt(cff, names->end) : std::nullopt;
    if (!topDicts || glyphCount < 1)
        return {};
    const TopDict top = readTopDict(cff, topDicts->first, topDicts->firstEnd);
    // Offsets 0 to 2 name the predefined charsets, which no CID-keyed font has.
    if (!top.cidKeyed || top.charset <= 2)
        return {};
    std::vector<quint32> cids(size_t(glyphCount), 0);
    const int format = int(cffUnsigned(cff, top.charset, 1));
    const int entrySize = format == 0 ? 2 : format == 1 ? 3 : format == 2 ? 4 : 0;
    qsizetype at = top.charset + 1;
    // Glyph 0 is CID 0; the charset lists the glyphs after it.
    for (int glyph = 1; glyph < glyphCount; at += entrySize) {
        if (entrySize == 0 || at + entrySize > cff.size())
            return {};
        const quint32 first = cffUnsigned(cff, at, 2);
        const quint32 left = format == 0 ? 0 : cffUnsigned(cff, at + 2, entrySize - 2);
        for (quint32 step = 0; step <= left && glyph < glyphCount; ++step)
            cids[size_t(glyph++)] = first + step;
    }
    return cids;
}
