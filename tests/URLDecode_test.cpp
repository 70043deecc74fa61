/*
 * Checks that URLDecode turns "+" into a blank and percent escapes into bytes, reads those bytes
 * as UTF-8 where they are valid and as Windows-1252 where they are not, and throws Failure on a
 * malformed escape.
 */
#include "text/URLDecode.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(URLDecode, DecodesBlanksAndEscapesAsUtf8WithWindows1252Fallback)
{
    // "%C3%A9" is valid UTF-8 for U+00E9, while "%e9" alone is not and reaches the same character
    // through Windows-1252. One digit is enough at the end of the text or before another "%":
    // "%4%41" gives character 4 and then "A".
    const struct {
        const char *encoded;
        QString decoded;
    } cases[] = {
        {"a+b", QStringLiteral("a b")},
        {"%41", QStringLiteral("A")},
        {"%2B", QStringLiteral("+")},
        {"%2f", QStringLiteral("/")},
        {"\\printvb", QStringLiteral("\\printvb")},
        {"%e9", QString(QChar(0xE9))},
        {"%C3%A9", QString(QChar(0xE9))},
        {"%E2%82%AC", QString(QChar(0x20AC))},
        {"%80", QString(QChar(0x20AC))},                          // Windows-1252 euro sign
        {"%C3%28", QString(QChar(0xC3)) + u'('},                  // cut-short sequence
        {"%C0%AF", QString(QChar(0xC0)) + QChar(0xAF)},           // overlong form
        {"%F0%9F%98%80", QString::fromUtf8("\xF0\x9F\x98\x80")},  // beyond the BMP
        {"a%EF%BB%BFb", u'a' + QString(QChar(0xFEFF)) + u'b'},    // a zero-width no-break space
        {"%EF%BB%BF", QString(QChar(0xFEFF))},
        {"%EF%BF%BE", QString(QChar(0xFFFE))},
        {"cetak-x=1%262", QStringLiteral("cetak-x=1&2")},
        {"%4", QString(QChar(4))},
        {"%4%41", QString(QChar(4)) + u'A'},
        {"", QString()},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.encoded);
        EXPECT_EQ(URLDecode(QString::fromLatin1(row.encoded)), row.decoded);
    }
}

// A lone digit followed by an ordinary character fails too: "%4G" throws although "%4" does not.
TEST(URLDecode, FailsOnAPercentWithoutHexadecimalDigit)
{
    for (const char *encoded : {"%", "abc%", "%%41", "%G1", "%4G", "a%+b"}) {
        SCOPED_TRACE(encoded);
        EXPECT_THROW(URLDecode(QString::fromLatin1(encoded)), Failure);
    }
}
