/*
 * Draws the chart's current views and passes mouse releases back to it, with one pixel-to-unit
 * scale for both directions, so that what is painted and what is hit agree. A release is matched
 * to a visible tooth, converted to that tooth's units, sorted into centre or surroundings, handed
 * to the chart and followed by a repaint request. The widget holds only a reference, so the chart
 * must outlive it. The chart sends no notice of changes, so code that alters it elsewhere has to
 * request the repaint itself.
 */
#include "modules/rawat-jalan/OdontogramChartWidget.h"

#include "modules/rawat-jalan/ChartLayout.h"
#include "modules/rawat-jalan/OdontogramChart.h"
#include "modules/rawat-jalan/ToothGeometry.h"
#include "text/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Pixels per unit of a tooth square: its 495 twips hold 480 units.
constexpr double PixelsPerUnit = double(ToothGeometry::SquareTwips) / ToothGeometry::SquareUnits / Twips::PerPixel;

QPointF squareOrigin(int tooth)
{
    // Converting to QPointF before dividing keeps the fractions of a pixel that a QPoint division
    // would round away.
    return QPointF(ChartLayout::squareOf(tooth).topLeft()) / Twips::PerPixel;
}

QRectF pixelsOf(const QRect &twips)
{
    // QPoint and QSize round when divided, so these rectangles land on whole pixels.
    return QRectF(twips.topLeft() / double(Twips::PerPixel), twips.size() / double(Twips::PerPixel));
}

// The area a side surface's fill lines cover: between its first and its last line.
QPolygonF surfaceArea(int tooth, ToothSurface surface)
{
    const QList<QLineF> lines = ToothGeometry::surfaceLines(tooth, surface);
    // The last line is taken backwards so that the outline does not cross itself: Left on tooth 11
    // gives (0,0), (0,480), (111,369) and (111,111).
    return QPolygonF({lines.first().p1(), lines.first().p2(), lines.last().p2(), lines.last().p1()});
}

void paintLabel(QPainter &painter, const ToothLabel &label, const QRectF &centre, Qt::Alignment alignment)
{
    if (label.text.isEmpty())
        return;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(label.pointSize);
    font.setBold(label.bold);
    painter.setFont(font);
    painter.setPen(label.colour);
    const QRectF area = centre.adjusted(label.left * PixelsPerUnit, 0, 0, 0);
    painter.drawText(area, alignment | Qt::AlignVCenter | Qt::TextDontClip, label.text);
}

} // namespace

OdontogramChartWidget::OdontogramChartWidget(OdontogramChart &chart, QWidget *parent)
    : QWidget(parent), chart_(chart)
{
    setObjectName(QStringLiteral("picDiagramOdondo"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

QPointF OdontogramChartWidget::pointOf(int tooth, QPointF units)
{
    return squareOrigin(tooth) + units * PixelsPerUnit;
}

QPointF OdontogramChartWidget::unitsOf(int tooth, QPointF point)
{
    return (point - squareOrigin(tooth)) / PixelsPerUnit;
}

int OdontogramChartWidget::toothAt(QPointF point) const
{
    for (int tooth : OdontogramChart::teeth()) {
        const QPointF units = unitsOf(tooth, point);
        // The left and top edges count and the right and bottom ones do not, so a point on the
        // border between two touching squares belongs to just one of them.
        const bool inside = units.x() >= 0 && units.y() >= 0 && units.x() < ToothGeometry::SquareUnits
                            && units.y() < ToothGeometry::SquareUnits;
        if (inside && !chart_.view(tooth).hidden)
            return tooth;
    }
    return 0;
}

void OdontogramChartWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const int tooth = toothAt(event->position());
    if (!tooth)
        return;
    const QPointF units = unitsOf(tooth, event->position());
    const QRectF centre = ToothGeometry::centreOf(tooth);
    // On tooth 11 the centre takes x from 111 up to, but not including, 366. A release at exactly
    // 366, level with the centre, is outside it and also outside the Right band, so surfaceAt
    // gives None.
    const bool onCentre = units.x() >= centre.left() && units.x() < centre.right() && units.y() >= centre.top()
                          && units.y() < centre.bottom();
    if (onCentre)
        chart_.ApplyToCentre(tooth, chart_.selectedAction(), event->button());
    else
        chart_.ApplyToSquare(tooth, chart_.selectedAction(), event->button(),
                             ToothGeometry::surfaceAt(tooth, units));
    update();
}

void OdontogramChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painted_.clear();
    for (int tooth : OdontogramChart::teeth()) {
        const ToothView &view = chart_.view(tooth);
        // Set again for each tooth, because the labels of the tooth before leave their own font
        // and colour on the painter.
        QFont number(QStringLiteral("Tahoma"));
        number.setPointSize(8);
        painter.setFont(number);
        painter.setPen(Qt::black);
        painter.drawText(pixelsOf(ChartLayout::numberLabelOf(tooth)), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(tooth));
        if (view.hidden)
            continue;
        paintTooth(painter, tooth, view);
        painted_.append({tooth, view});
    }
}

void OdontogramChartWidget::paintTooth(QPainter &painter, int tooth, const ToothView &view) const
{
    const int units = ToothGeometry::SquareUnits;
    const QRectF centre = ToothGeometry::centreOf(tooth);
    painter.save();
    painter.translate(squareOrigin(tooth));
    painter.scale(PixelsPerUnit, PixelsPerUnit);

    painter.fillRect(QRectF(0, 0, units, units), Qt::white);
    painter.setPen(Qt::NoPen);
    // Must keep the order in which the chart indexes view.sides, or colours would appear on the
    // wrong side.
    const ToothSurface sides[] = {ToothSurface::Left, ToothSurface::Right, ToothSurface::Top, ToothSurface::Bottom};
    for (std::size_t i = 0; i < 4; ++i) {
        painter.setBrush(view.sides[i]);
        painter.drawPolygon(surfaceArea(tooth, sides[i]));
    }
    QPen outline(Qt::black);
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QLineF(0, 0, units, units));
    painter.drawLine(QLineF(0, units, units, 0));
    painter.drawRect(QRectF(0, 0, units, units));

    // The centre follows the diagonals because its fill has to cover the part of them that crosses
    // it. From here the origin is the centre's corner, where overlay lines start, and the clip
    // keeps thick lines inside.
    painter.translate(centre.topLeft());
    painter.fillRect(QRectF(QPointF(), centre.size()), view.centre);
    painter.drawRect(QRectF(QPointF(), centre.size()));
    painter.setClipRect(QRectF(QPointF(), centre.size()));
    for (const OverlayLine &line : view.overlays) {
        QPen pen(line.colour);
        pen.setCosmetic(true);
        pen.setWidth(line.width);
        painter.setPen(pen);
        painter.drawLine(line.line);
    }
    // Back to plain pixels before the labels, otherwise the scale would change their font size
    // too.
    painter.restore();

    const QRectF centrePixels(pointOf(tooth, centre.topLeft()), centre.size() * PixelsPerUnit);
    paintLabel(painter, view.main, centrePixels, Qt::AlignHCenter);
    paintLabel(painter, view.anomaly, centrePixels, Qt::AlignLeft);
}
