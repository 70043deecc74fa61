#include "modules/rawat-jalan/ChartLayout.h"

#include "modules/rawat-jalan/ToothGeometry.h"
#include "text/Failure.h"

namespace ChartLayout {

namespace {

constexpr int Spacing = 600;
// The left of the squares next to the middle of the chart: 11, 51, 81, 41 and 21, 61, 71, 31.
constexpr int RightOfMiddle = 5160;
constexpr int LeftOfMiddle = 6120;

int rowTop(int quadrant)
{
    switch (quadrant) {
    case 1: case 2: return 240;
    case 5: case 6: return 1080;
    case 8: case 7: return 1920;
    case 4: case 3: return 2760;
    default: return -1;
    }
}

} // namespace

QRect squareOf(int tooth)
{
    const int quadrant = tooth / 10, place = tooth % 10;
    const int top = rowTop(quadrant);
    const bool permanent = quadrant <= 4;
    if (top < 0 || place < 1 || place > (permanent ? 8 : 5))
        throw Failure(QStringLiteral("%1 is no tooth of the chart").arg(tooth));
    // The patient's right (quadrants 1, 4, 5, 8) runs leftwards from the middle.
    const bool patientsRight = quadrant == 1 || quadrant == 4 || quadrant == 5 || quadrant == 8;
    const int left = patientsRight ? RightOfMiddle - (place - 1) * Spacing : LeftOfMiddle + (place - 1) * Spacing;
    return QRect(left, top, ToothGeometry::SquareTwips, ToothGeometry::SquareTwips);
}

QRect numberLabelOf(int tooth)
{
    const QRect square = squareOf(tooth);
    // 20 twips right of the square, as the window's load moves the labels.
    return QRect(square.left() + 20, square.bottom() + 1, square.width(), 225);
}

} // namespace ChartLayout
