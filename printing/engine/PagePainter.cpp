/*
 * Draws the items of a page in list order, so a later item covers an earlier one where they
 * overlap. Positions are scaled from millimetres by the device's resolution along each axis, while
 * line widths and the text scale follow the horizontal one.
 */
#include "printing/engine/PagePainter.h"

#include "printing/engine/ReportPage.h"
#include "printing/engine/TextMeasure.h"

#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr double MillimetresPerInch = 25.4;

QRectF toDevice(const QRectF &rect, double dotsPerMmX, double dotsPerMmY)
{
    return QRectF(rect.x() * dotsPerMmX, rect.y() * dotsPerMmY, rect.width() * dotsPerMmX, rect.height() * dotsPerMmY);
}
} // namespace

QRectF PagePainter::pictureRect(const PageItem &item)
{
    if (item.stretch)
        return item.rect;
    // A picture of 400 by 200 in a box 40 by 40 becomes 40 by 20, with 10 left free above and
    // below.
    const QSizeF size = QSizeF(item.picture.size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
    return QRectF(item.rect.center().x() - size.width() / 2, item.rect.center().y() - size.height() / 2, size.width(),
                  size.height());
}

void PagePainter::paint(QPainter &painter, const ReportPage &page)
{
    const QPaintDevice *device = painter.device();
    const double dotsX = device->logicalDpiX() / MillimetresPerInch;
    const double dotsY = device->logicalDpiY() / MillimetresPerInch;
    for (const PageItem &item : page.items) {
        const QRectF rect = toDevice(item.rect, dotsX, dotsY);
        switch (item.kind) {
        case PageItem::Kind::Text:
            if (item.text.isEmpty())
                break;
            // The pen carries over from item to item. Its style is checked as well as its colour,
            // because a box without an outline leaves a pen that draws nothing.
            if (painter.pen().color() != item.color || painter.pen().style() != Qt::SolidLine)
                painter.setPen(item.color);
            // The layout measured this text a moment ago: its glyphs are drawn as they were shaped.
            TextMeasure::layout(item.text, item.font, item.rect.width(), item.flags)
                ->paint(painter, rect, item.flags, dotsX / TextMeasure::DotsPerMm);
            break;
        case PageItem::Kind::Line:
            painter.setPen(QPen(item.color, item.lineWidth * dotsX));
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case PageItem::Kind::Box:
            // A pen of width zero would still draw a thin line in Qt, so a box without an outline
            // needs NoPen.
            painter.setPen(item.lineWidth > 0 ? QPen(item.color, item.lineWidth * dotsX) : QPen(Qt::NoPen));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(rect);
            // Keeps this box's fill from carrying over to later items.
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItem::Kind::Picture:
            if (!item.picture.isNull())
                painter.drawImage(toDevice(pictureRect(item), dotsX, dotsY), item.picture);
            break;
        }
    }
}
