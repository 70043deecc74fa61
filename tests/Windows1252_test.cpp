/*
 * Checks the conversion between text and Windows-1252 in both directions: encode() gives one byte
 * per character, or "?" where the code page has none, and character() gives the character of a
 * byte.
 */
#include "text/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EncodesOneBytePerCharacterAndAQuestionMarkForWhatItLacks)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Kassa 16x16, |steril|"), "Kassa 16x16, |steril|"},
        {QString::fromUtf8("Café Ümit ñ"), "Caf\xE9 \xDCmit \xF1"},
        {QString::fromUtf8("€ 1.500 – “Š”"), "\x80 1.500 \x96 \x93\x8A\x94"},
        {QString::fromUtf8("≤ 15 g"), "? 15 g"},
        {QString::fromUtf8("Ω ж"), "? ?"},
        // A character beyond the BMP is one character, so one "?".
        {QString::fromUtf8("\xF0\x9F\x98\x80x"), "?x"},
        {QString(), QByteArray()},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(Windows1252::encode(row.text), row.bytes);
    }
}

// The round trip needs a character for each of the 256 values, including those Windows-1252 leaves
// unassigned: 0x81 becomes U+0081, and encode() has to turn that back into 0x81 and not into "?".
TEST(Windows1252, EveryByteReadsBackAsItself)
{
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const QChar character = Windows1252::character(static_cast<unsigned char>(byte));
        EXPECT_EQ(Windows1252::encode(QString(character)), QByteArray(1, static_cast<char>(byte)));
    }
    EXPECT_EQ(Windows1252::character(0x80), QChar(0x20AC));
    EXPECT_EQ(Windows1252::character(0x9F), QChar(0x0178));
    EXPECT_EQ(Windows1252::character(0x81), QChar(0x0081));
}
