#pragma once

#include <QImage>
#include <QString>

// The picture of a Code 128 symbol as the patient card pastes it: white, 425 × 35
// pixels (6375 × 525 twips at 96 pixels per inch), one module a pixel, the symbol
// drawn from pixel 20 (the quiet zone before it) with its bars from the second pixel
// row to the bottom edge. What lies right of the symbol stays white.
class Barcode128Picture {
public:
    static constexpr int Width = 425;
    static constexpr int Height = 35;
    static constexpr int QuietZone = 20;

    // widths: a symbol's width digits, bar first (Code128::widths). Throws Failure for
    // anything but the digits 1 to 4.
    static QImage draw(const QString &widths);
};
