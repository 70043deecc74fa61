#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstring>
#include <memory>

// Bytes of PDF syntax as they are written: operators, numbers and hex codes go straight
// into one buffer that keeps its room from one page to the next, where building each
// operator from arrays of its own cost more than drawing the page. A content stream holds
// a few numbers and codes for each glyph, so they are written in place, room made once.
class PdfBytes {
public:
    PdfBytes &operator<<(QByteArrayView text)
    {
        std::memcpy(room(size_t(text.size())), text.data(), size_t(text.size()));
        size_ += size_t(text.size());
        return *this;
    }
    PdfBytes &operator<<(char c)
    {
        *room(1) = c;
        ++size_;
        return *this;
    }
    // A number goes through number(), which says how it is written.
    PdfBytes &operator<<(double) = delete;
    PdfBytes &operator<<(int) = delete;

    // No exponent, at most three decimals (a half thousandth away from zero), no trailing
    // zeros, no "-0".
    PdfBytes &number(double value);
    // The code in that many (at most eight) upper-case hex digits; a content stream holds
    // one for each glyph.
    PdfBytes &hex(quint32 code, int digits)
    {
        char *const written = room(size_t(digits));
        int at = digits;
        for (; at >= 2; at -= 2, code >>= 8)
            std::memcpy(written + at - 2, &HexPairs[2 * (code & 0xFF)], 2);
        if (at == 1)
            written[0] = HexPairs[2 * (code & 15) + 1];
        size_ += size_t(digits);
        return *this;
    }

    void clear() { size_ = 0; }
    QByteArray bytes() const { return QByteArray(data_.get(), qsizetype(size_)); }

private:
    static const std::array<char, 512> HexPairs;  // "00" to "FF"

    // Where the next count bytes go.
    char *room(size_t count)
    {
        if (size_ + count > capacity_)
            grow(count);
        return data_.get() + size_;
    }
    void grow(size_t count);

    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};
