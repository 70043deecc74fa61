#pragma once

#include "modules/rawat-jalan/OdontogramChart.h"

// Replays a stored tooth into a chart as the operator's left-button clicks would mark it:
// for each set flag the action is selected and applied, texts and calculus on the square,
// colours on the centre then left, right, top and bottom, overlays on the centre. The
// missing mark comes after bridge and denture, so that neither is refused by the lock.
void ReplayTooth(OdontogramChart &chart, int tooth, const ToothMarks &marks);
