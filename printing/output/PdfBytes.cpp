#include "printing/output/PdfBytes.h"

#include <algorithm>

namespace {

// "00" to "99", two characters each: a number's digits are written two at a time.
constexpr std::array<char, 200> TwoDigits = [] {
    std::array<char, 200> digits{};
    for (int i = 0; i < 100; ++i) {
        digits[size_t(2 * i)] = char('0' + i / 10);
        digits[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return digits;
}();

// As std::llround, a half away from zero, without the library's call: the part cut off
// by the conversion is exact for any double.
qint64 roundedToWhole(double value)
{
    qint64 whole = qint64(value);
    const double cut = value - double(whole);
    if (cut >= 0.5)
        ++whole;
    else if (cut <= -0.5)
        --whole;
    return whole;
}

} // namespace

const std::array<char, 512> PdfBytes::HexPairs = [] {
    constexpr char letters[] = "0123456789ABCDEF";
    std::array<char, 512> pairs{};
    for (int i = 0; i < 256; ++i) {
        pairs[size_t(2 * i)] = letters[i >> 4];
        pairs[size_t(2 * i + 1)] = letters[i & 15];
    }
    return pairs;
}();

PdfBytes &PdfBytes::number(double value)
{
    // Written from whole thousandths, the digits from the right into a scratch buffer,
    // then moved as one block of the longest number's size.
    const qint64 thousandths = roundedToWhole(value * 1000.0);
    quint64 whole = quint64(thousandths < 0 ? -thousandths : thousandths);
    constexpr size_t Longest = 24;
    char scratch[2 * Longest];
    char *const end = scratch + Longest;
    char *at = end;
    const int fraction = int(whole % 1000);
    whole /= 1000;
    if (fraction != 0) {
        const char places[3] = {char('0' + fraction / 100), char('0' + fraction / 10 % 10), char('0' + fraction % 10)};
        const int written = fraction % 100 == 0 ? 1 : fraction % 10 == 0 ? 2 : 3;
        at -= written;
        std::memcpy(at, places, size_t(written));
        *--at = '.';
    }
    for (; whole >= 100; whole /= 100) {
        at -= 2;
        std::memcpy(at, &TwoDigits[2 * (whole % 100)], 2);
    }
    if (whole >= 10) {
        at -= 2;
        std::memcpy(at, &TwoDigits[2 * whole], 2);
    } else {
        *--at = char('0' + whole);
    }
    if (thousandths < 0)
        *--at = '-';
    std::memcpy(room(Longest), at, Longest);
    size_ += size_t(end - at);
    return *this;
}

void PdfBytes::grow(size_t count)
{
    // At least twice the room, so that a page's stream is copied a few times, not a byte
    // at a time.
    const size_t capacity = std::max({size_ + count, 2 * capacity_, size_t(4096)});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0)
        std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}
