#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The printed picture of the chart: the chart area drawn by itself (never a copy of the
// screen, so nothing lying over it can reach a clinical document), from 40 pixels at its
// left, as large as the window's hidden capture box, kept as the one bitmap file
// tempbitmap.bmp of the program folder.
namespace ChartPicture {

QString fileName();
// The capture area of the chart widget as it paints itself now; hidden teeth are not in it.
QImage capture(QWidget &chartArea);
// Captures the chart area into the file, replacing the last capture. false, with a line
// on standard error, when the file cannot be written.
bool write(QWidget &chartArea);
// Deletes the file; a file that cannot be deleted is logged.
void remove();

} // namespace ChartPicture
