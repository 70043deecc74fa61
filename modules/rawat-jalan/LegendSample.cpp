/*
 * Paints one legend sample from the action given at construction: either a solid colour fill or
 * overlay lines on white, with a black frame drawn last so that neither covers it.
 */
#include "modules/rawat-jalan/LegendSample.h"

#include "modules/rawat-jalan/OverlayDrawing.h"
#include "text/Twips.h"

#include <QPainter>

LegendSample::LegendSample(ChartAction action, QWidget *parent) : QWidget(parent), action_(action) {}

void LegendSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One pixel is taken off because the outline runs along the right and bottom edges and would
    // otherwise fall outside the widget.
    const QRectF box = rect().adjusted(0, 0, -1, -1);
    const bool colour = ChartActions::kind(action_) == ChartActions::Kind::Colour;
    painter.fillRect(box, colour ? ChartActions::colour(action_) : QColor(Qt::white));
    if (!colour) {
        // The lines are given in twips of the box; the box's own line width draws them.
        painter.save();
        painter.scale(1.0 / Twips::PerPixel, 1.0 / Twips::PerPixel);
        const QSizeF inner = box.size() * Twips::PerPixel;
        for (const OverlayLine &line : OverlayLines(action_, inner)) {
            QPen pen(line.colour);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawLine(line.line);
        }
        painter.restore();
    }
    painter.setPen(Qt::black);
    painter.drawRect(box);
}
