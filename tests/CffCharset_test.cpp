#include "printing/output/CffCharset.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A CFF font program of four glyphs with nothing but what its charset is found by: the
// header, a Name INDEX of one name, a Top DICT INDEX of one dict (the ROS operator where
// cidKeyed, then the charset's offset), empty String and Global Subr INDEXes, the charset.
QByteArray cffWith(bool cidKeyed, const QByteArray &charset)
{
    const QByteArray header("\x01\x00\x04\x01", 4);
    const QByteArray names("\x00\x01\x01\x01\x02X", 6);
    QByteArray dict;
    if (cidKeyed)
        // Registry and Ordering as string ids 391 and 392, Supplement 0, then ROS (12 30).
        dict += QByteArray("\x1c\x01\x87\x1c\x01\x88\x8b\x0c\x1e", 9);
    // The charset follows the Top DICT INDEX (5 bytes of its own and the dict's: 28, the
    // offset in two bytes, the charset operator 15) and two empty INDEXes.
    const int charsetAt = int(header.size() + names.size() + 5 + dict.size() + 4 + 4);
    dict += char(28);
    dict += char(charsetAt >> 8);
    dict += char(charsetAt);
    dict += char(15);
    QByteArray topDicts("\x00\x01\x01\x01", 4);
    topDicts += char(1 + dict.size());
    topDicts += dict;
    const QByteArray emptyIndexes("\x00\x00\x00\x00", 4);
    return header + names + topDicts + emptyIndexes + charset;
}

TEST(CffCharset, GivesEachGlyphItsCidInEveryFormatAndNoneForAFontOfGlyphNames)
{
    const struct {
        const char *what;
        bool cidKeyed;
        QByteArray charset;
        std::vector<quint32> cids;
    } cases[] = {
        // Format 0: a CID for each glyph after the first.
        {"format 0", true, QByteArray("\x00\x00\x07\x03\x00\x00\x09", 7), {0, 7, 768, 9}},
        // Format 1: ranges of a first CID and a one-byte count of those after it.
        {"format 1", true, QByteArray("\x01\x00\x64\x01\x00\x05\x00", 7), {0, 100, 101, 5}},
        // Format 2: the same with a two-byte count.
        {"format 2", true, QByteArray("\x02\x12\x34\x00\x02", 5), {0, 0x1234, 0x1235, 0x1236}},
        {"glyph names", false, QByteArray("\x00\x00\x07\x03\x00\x00\x09", 7), {}},
        {"an unknown format", true, QByteArray("\x05\x00\x07", 3), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cffGlyphCids(cffWith(c.cidKeyed, c.charset), 4), c.cids);
    }
    // A program cut short anywhere is no CID-keyed program; it never reads past its end.
    const QByteArray whole = cffWith(true, QByteArray("\x02\x12\x34\x00\x02", 5));
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_TRUE(cffGlyphCids(whole.left(length), 4).empty()) << length;
}

} // namespace
