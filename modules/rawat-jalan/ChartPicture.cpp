/*
 * Draws the chart widget into an image and keeps it as a bitmap file for printing. write()
 * replaces the file and remove() deletes it, both through the one path of fileName(), so a second
 * capture overwrites the first. File trouble is logged and not thrown.
 */
#include "modules/rawat-jalan/ChartPicture.h"

#include "data/ProgramPaths.h"
#include "text/FailureLine.h"
#include "text/Twips.h"

#include <QFile>
#include <QPixmap>
#include <QWidget>

namespace {

// The hidden capture box's size sets the capture's (twips), its offset in the chart area
// the left edge (pixels).
constexpr int CaptureWidth = 10455;
constexpr int CaptureHeight = 3495;
constexpr int CaptureLeft = 40;

} // namespace

namespace ChartPicture {

QString fileName()
{
    return ProgramPaths::inAppDir(QStringLiteral("tempbitmap.bmp"));
}

QImage capture(QWidget &chartArea)
{
    const QRect area(QPoint(CaptureLeft, 0), Twips::size(CaptureWidth, CaptureHeight));
    QPixmap picture = chartArea.grab(area);
    // On a scaled display the grab holds more pixels than the widget's logical size; ratio 1 keeps
    // them all and drops only the scaling.
    picture.setDevicePixelRatio(1);
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

bool write(QWidget &chartArea)
{
    const QString path = fileName();
    if (capture(chartArea).save(path, "BMP"))
        return true;
    FailureLine::write(QStringLiteral("odontogram: cannot write the chart picture %1").arg(path));
    return false;
}

void remove()
{
    const QString path = fileName();
    // A file that is already absent is no failure and logs nothing.
    if (QFile::exists(path) && !QFile::remove(path))
        FailureLine::write(QStringLiteral("odontogram: cannot delete the chart picture %1").arg(path));
}

} // namespace ChartPicture
