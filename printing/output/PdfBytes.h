#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>

// Bytes of PDF syntax as they are written: operators, numbers and hex codes go straight
// into one buffer that keeps its room from one page to the next, where building each
// operator from arrays of its own cost more than drawing the page.
class PdfBytes {
public:
    PdfBytes &operator<<(QByteArrayView text)
    {
        bytes_.append(text.data(), size_t(text.size()));
        return *this;
    }
    PdfBytes &operator<<(char c)
    {
        bytes_.push_back(c);
        return *this;
    }
    // A number goes through number(), which says how it is written.
    PdfBytes &operator<<(double) = delete;
    PdfBytes &operator<<(int) = delete;

    // No exponent, at most three decimals (a half thousandth away from zero), no trailing
    // zeros, no "-0".
    PdfBytes &number(double value);
    // The code in that many upper-case hex digits.
    PdfBytes &hex(quint32 code, int digits);

    void clear() { bytes_.clear(); }
    QByteArray bytes() const { return QByteArray(bytes_.data(), qsizetype(bytes_.size())); }

private:
    std::string bytes_;
};
