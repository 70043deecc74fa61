#include "text/URLDecode.h"

#include "text/Failure.h"
#include "text/Windows1252.h"

#include <QByteArrayView>
#include <QVarLengthArray>

#include <algorithm>

namespace {

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The length of the valid UTF-8 sequence that starts at bytes[at], 0 when there is none
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
int utf8SequenceLength(QByteArrayView bytes, qsizetype at, char32_t &code)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

QString decodeBytes(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = utf8SequenceLength(bytes, at, code);
        if (length == 0) {
            text.append(Windows1252::character(static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        // One character as it is: QString::fromUcs4 would take a lone U+FEFF for a
        // byte-order mark and drop it.
        text.append(QChar::fromUcs4(code));
        at += length;
    }
    return text;
}

// Calls take(byte, from, to) for every byte the encoded text stands for, with the span of
// the text it comes from; raises a Failure on a "%" without a hexadecimal digit after it.
template <typename Take>
void forEachByte(QStringView text, Take take)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c != u'%') {
            if (c == u'+') {
                take(' ', at, at + 1);
            } else if (c > 0xFF) {
                // A character beyond one byte cannot come from the socket; keep it whole.
                for (const char byte : text.sliced(at, 1).toUtf8())
                    take(byte, at, at + 1);
            } else {
                take(static_cast<char>(c), at, at + 1);
            }
            continue;
        }
        const int high = at + 1 < text.size() ? hexDigit(text[at + 1]) : -1;
        if (high < 0)
            throw Failure(QStringLiteral("Invalid escape in query: \"%\" without a hexadecimal digit"));
        // A piece between two "%" may hold a single digit, as the one at the end may.
        if (at + 2 >= text.size() || text[at + 2] == u'%') {
            take(static_cast<char>(high), at, at + 2);
            at += 1;
            continue;
        }
        const int low = hexDigit(text[at + 2]);
        if (low < 0) {
            const QString digits = text.sliced(at + 1, 2).toString().replace(u'+', u' ');
            throw Failure(QStringLiteral("Invalid escape in query: \"%%1\"").arg(digits));
        }
        take(static_cast<char>(high * 16 + low), at, at + 3);
        at += 2;
    }
}

} // namespace

QString URLDecode(QStringView URLEncoded)
{
    QVarLengthArray<char, 256> bytes;
    forEachByte(URLEncoded, [&](char byte, qsizetype, qsizetype) { bytes.append(byte); });
    return decodeBytes(QByteArrayView(bytes.data(), bytes.size()));
}

QList<URLSeparator> URLSeparators(QStringView URLEncoded)
{
    QList<URLSeparator> found;
    forEachByte(URLEncoded, [&](char byte, qsizetype from, qsizetype to) {
        if (byte == '&' || byte == '=')
            found.append({static_cast<char16_t>(byte), from, to});
    });
    return found;
}
