#pragma once

#include "modules/rawat-jalan/ToothSurface.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>

// A tooth square in its own scale: 480 by 480 units, origin at its top left corner, with
// the centre square inside it. The centre square has a scale of its own in twips, its
// inner size as large as its extent in the square's units.
namespace ToothGeometry {

inline constexpr int SquareUnits = 480;
// The square's extent in the chart, in twips.
inline constexpr int SquareTwips = 495;

// The centre square in the square's units; teeth 61 and 71 have theirs further right.
QRectF centreOf(int tooth);

// The surface a click on the square outside the centre square marks, from the point in
// the square's units: each side surface takes only the points strictly inside its band,
// tested left, right, top, bottom in that order, so a corner counts as right on the
// right-hand side and as top or bottom on the left.
ToothSurface surfaceAt(int tooth, QPointF point);

// The lines that fill a side surface, one per whole unit, in the square's units.
QList<QLineF> surfaceLines(int tooth, ToothSurface surface);

} // namespace ToothGeometry
