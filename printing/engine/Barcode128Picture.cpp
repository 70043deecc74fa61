/*
 * Paints a string of width digits as alternating black bars and white gaps, one pixel to a module,
 * moving right from the quiet zone.
 */
#include "printing/engine/Barcode128Picture.h"

#include "text/Failure.h"

#include <QPainter>

QImage Barcode128Picture::draw(const QString &widths)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Bars are drawn down to row 58 and cut off by the picture's lower edge.
    constexpr int firstRow = 1;
    constexpr int lastRow = 58;
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    int x = QuietZone;
    bool bar = true;
    for (const QChar digit : widths) {
        // digitValue gives -1 for a character that is no digit, so the range test below refuses
        // letters as well as 0 and 5 to 9.
        const int width = digit.digitValue();
        if (width < 1 || width > 4)
            throw Failure(QStringLiteral("\"%1\" is no Code 128 width").arg(digit), Failure::InvalidArgument);
        if (bar) {
            for (int column = x; column < x + width; ++column)
                painter.drawLine(column, firstRow, column, lastRow);
        }
        // Gaps advance x too: "212" paints columns 20 and 21, skips 22, and paints 23 and 24.
        x += width;
        bar = !bar;
    }
    return picture;
}
