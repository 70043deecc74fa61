#pragma once

#include <QRect>

// Where the teeth stand in the chart area, in twips: four rows 840 apart (upper
// permanent, upper deciduous, lower deciduous, lower permanent), squares 600 apart, the
// patient's right on the left of the chart.
namespace ChartLayout {

// The square of a tooth.
QRect squareOf(int tooth);
// Its number label, just below the square.
QRect numberLabelOf(int tooth);

} // namespace ChartLayout
