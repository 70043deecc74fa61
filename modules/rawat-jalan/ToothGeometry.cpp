/*
 * Works out where the centre square lies, which side a point falls on and which lines cover a
 * side. The last two start from the same centre rectangle, so hit bands and fills move together on
 * the shifted teeth.
 */
#include "modules/rawat-jalan/ToothGeometry.h"

#include "text/Failure.h"

#include <cmath>

namespace ToothGeometry {

QRectF centreOf(int tooth)
{
    const bool shifted = tooth == 61 || tooth == 71;
    return QRectF(shifted ? 120 : 111, 100, 255, 255);
}

ToothSurface surfaceAt(int tooth, QPointF point)
{
    const QRectF centre = centreOf(tooth);
    const double x = point.x(), y = point.y();
    const double l = centre.left(), t = centre.top(), wc = centre.width(), hc = centre.height();
    if (0 < x && x < l && t < y && y < t + hc)
        return ToothSurface::Left;
    // Height is not tested here, which gives Right both of its corners: on tooth 11 the point
    // (420, 20) stops here, whereas (50, 20) fails the Left test and goes on to Top.
    if (l + wc < x && x < SquareUnits)
        return ToothSurface::Right;
    if (0 < y && y < t)
        return ToothSurface::Top;
    if (t + hc < y && y < SquareUnits)
        return ToothSurface::Bottom;
    return ToothSurface::None;
}

QList<QLineF> surfaceLines(int tooth, ToothSurface surface)
{
    const QRectF centre = centreOf(tooth);
    const int w = SquareUnits, h = SquareUnits;
    const int left = int(std::lround(centre.left())), right = int(std::lround(centre.left() + centre.width()));
    const int top = int(std::lround(centre.top())), bottom = int(std::lround(centre.top() + centre.height()));
    QList<QLineF> lines;
    switch (surface) {
    case ToothSurface::Left:
        for (int x = 0; x <= left; ++x)
            lines.append(QLineF(x, x, x, h - x));
        break;
    case ToothSurface::Right:
        // Past the middle each line runs upwards, at 366 from y 366 to y 114, and the lines widen
        // towards the outer edge instead of narrowing.
        for (int x = right; x <= w; ++x)
            lines.append(QLineF(x, x, x, h - x));
        break;
    case ToothSurface::Top:
        for (int y = 0; y <= top; ++y)
            lines.append(QLineF(y, y, w - y, y));
        break;
    case ToothSurface::Bottom:
        for (int y = bottom; y <= h; ++y)
            lines.append(QLineF(y, y, w - y, y));
        break;
    default: throw Failure(QStringLiteral("only a side surface is filled by lines"));
    }
    return lines;
}

} // namespace ToothGeometry
