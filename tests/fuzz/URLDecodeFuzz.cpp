#include "tests/fuzz/URLDecodeFuzz.h"

#include "text/URLDecode.h"
#include "tests/fuzz/FuzzViolation.h"
#include "text/Failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

std::optional<int> hexValue(QStringView digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    // toInt also takes a sign or blanks; an escape is hexadecimal digits only.
    for (QChar c : digits)
        if (!QStringLiteral("0123456789abcdefABCDEF").contains(c))
            return std::nullopt;
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The query's bytes read the long way: "+" a blank, the text split at every "%", and
// every piece after the first begins with the one or two hexadecimal digits of a byte.
std::optional<QByteArray> escapedBytes(const QString &encoded)
{
    const QStringList pieces = QString(encoded).replace(u'+', u' ').split(u'%');
    QByteArray bytes = pieces.first().toLatin1();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        if (piece.isEmpty())
            return std::nullopt;
        const qsizetype digits = std::min<qsizetype>(2, piece.size());
        const auto byte = hexValue(QStringView(piece).left(digits));
        if (!byte)
            return std::nullopt;
        bytes.append(static_cast<char>(*byte));
        bytes.append(piece.mid(digits).toLatin1());
    }
    return bytes;
}

std::optional<QString> decoded(const QString &encoded)
{
    try {
        return URLDecode(encoded);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// Every UTF-8 byte of text as an escape, in upper or lower case digits as bits of the
// input choose; letters and digits stay as they are.
QString percentEncoded(const QString &text, const std::uint8_t *data, std::size_t size)
{
    QString encoded;
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (std::isalnum(byte)) {
            encoded.append(QChar(byte));
            continue;
        }
        const bool lower = size > 0 && (data[static_cast<std::size_t>(i) % size] & 1);
        const QString hex = QStringLiteral("%1").arg(byte, 2, 16, QChar(u'0'));
        encoded.append(u'%').append(lower ? hex : hex.toUpper());
    }
    return encoded;
}

} // namespace

void fuzzURLDecode(const std::uint8_t *data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString query = QString::fromLatin1(raw);

    const std::optional<QString> result = decoded(query);
    const std::optional<QByteArray> bytes = escapedBytes(query);
    FuzzViolation::require(result.has_value() == bytes.has_value(),
                           "fails exactly on a \"%\" without a hexadecimal digit after it");
    if (result) {
        FuzzViolation::require(result->size() <= query.size(), "never longer than the encoded text");
        const QString asUtf8 = QString::fromUtf8(*bytes);
        if (asUtf8.toUtf8() == *bytes)
            FuzzViolation::require(*result == asUtf8, "valid UTF-8 bytes read as UTF-8");
    }

    const QString text = QString::fromUtf8(raw);
    FuzzViolation::require(decoded(percentEncoded(text, data, size)) == text,
                           "every byte of a text percent-encoded decodes to that text");
    // Characters beyond one byte never come from a socket, but must not break decoding.
    if (const auto wide = decoded(text))
        FuzzViolation::require(wide->size() <= text.size(), "never longer than the encoded text");
}
