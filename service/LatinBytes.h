#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QVarLengthArray>

#include <charconv>
#include <iterator>

// A character as one byte: itself up to Latin-1, "?" beyond it, as QString::toLatin1 does.
inline char latin1Byte(QChar c)
{
    return c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : '?';
}

// Appends text to a byte array, one byte a character (Latin-1, "?" beyond it, as
// QString::toLatin1 does), and numbers in decimal. The pieces gather in a buffer of its
// own and go into the array in one append as it ends: an answer's header or a log line is
// many short pieces, and an append of the array's own for each costs more than the bytes.
class LatinBytes {
public:
    explicit LatinBytes(QByteArray &into) : into_(into) {}
    ~LatinBytes() { into_.append(QByteArrayView(text_.data(), text_.size())); }
    LatinBytes(const LatinBytes &) = delete;
    LatinBytes &operator=(const LatinBytes &) = delete;

    // Inlined wherever they are written, so that a literal's length is known as the
    // program is compiled, not counted each time.
    Q_ALWAYS_INLINE LatinBytes &operator<<(QByteArrayView bytes)
    {
        text_.append(bytes.data(), bytes.size());
        return *this;
    }
    Q_ALWAYS_INLINE LatinBytes &operator<<(const char *text) { return *this << QByteArrayView(text); }
    LatinBytes &operator<<(char byte)
    {
        text_.append(byte);
        return *this;
    }
    LatinBytes &operator<<(QStringView text) { return latin1(text, false); }
    LatinBytes &operator<<(qint64 number)
    {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        return *this << QByteArrayView(digits, end - digits);
    }
    LatinBytes &operator<<(int number) { return *this << qint64(number); }
    // With slashes, every backslash of the text is written as "/".
    LatinBytes &latin1(QStringView text, bool slashes)
    {
        // A long text (the server's own header lines) goes faster through Qt's conversion,
        // many characters a step, than a character at a time.
        if (!slashes && text.size() >= 48)
            return *this << QByteArrayView(text.toLatin1());
        const qsizetype at = text_.size();
        text_.resize(at + text.size());
        char *out = text_.data() + at;
        for (const QChar c : text)
            *out++ = slashes && c == u'\\' ? '/' : latin1Byte(c);
        return *this;
    }

private:
    QByteArray &into_;
    QVarLengthArray<char, 1024> text_;
};
