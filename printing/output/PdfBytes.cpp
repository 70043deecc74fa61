#include "printing/output/PdfBytes.h"

#include <cmath>

PdfBytes &PdfBytes::number(double value)
{
    // Written from whole thousandths: a content stream holds a few numbers for each glyph.
    const qint64 thousandths = std::llround(value * 1000.0);
    quint64 rest = quint64(thousandths < 0 ? -thousandths : thousandths);
    char digits[24];
    char *const end = digits + sizeof digits;
    char *at = end;
    int fraction = int(rest % 1000);
    rest /= 1000;
    if (fraction != 0) {
        int places = 3;
        for (; fraction % 10 == 0; fraction /= 10)
            --places;
        for (; places > 0; --places, fraction /= 10)
            *--at = char('0' + fraction % 10);
        *--at = '.';
    }
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (thousandths < 0)
        *--at = '-';
    bytes_.append(at, size_t(end - at));
    return *this;
}

PdfBytes &PdfBytes::hex(quint32 code, int digits)
{
    static const char letters[] = "0123456789ABCDEF";
    char written[8];
    for (int at = digits - 1, shift = 0; at >= 0; --at, shift += 4)
        written[at] = letters[(code >> shift) & 15];
    bytes_.append(written, size_t(digits));
    return *this;
}
