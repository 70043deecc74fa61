#pragma once

#include "modules/rawat-jalan/ChartAction.h"
#include "modules/rawat-jalan/ToothView.h"

#include <QList>
#include <QSizeF>

// The lines of an overlay mark (non vital, residual root, missing, bridge, denture) on a
// box of the given inner size, in the box's own scale: the centre square of a tooth and
// the legend samples draw the same lines.
QList<OverlayLine> OverlayLines(ChartAction overlay, QSizeF inner);
