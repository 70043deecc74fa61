/*
 * Both directions share the High table, whose index i holds the character for byte 0x80 + i:
 * character() indexes it and encode() searches it through byteOf.
 */
#include "text/Windows1252.h"

#include <QList>

#include <array>

namespace {

constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char byteOf(uint code)
{
    // Codes 0x80 to 0x9F must go through the table: 0x81 is found there, 0x80 is not and becomes
    // "?".
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < High.size(); ++i) {
        if (High[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QChar Windows1252::character(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(High[byte - 0x80]);
    return QChar(byte);
}

QByteArray Windows1252::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Going by code points makes a surrogate pair one "?" instead of two.
    for (const uint code : text.toUcs4())
        bytes.append(byteOf(code));
    return bytes;
}
