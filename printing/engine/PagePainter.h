#pragma once

#include <QRectF>

class QPainter;
struct PageItem;
struct ReportPage;

// Draws a laid-out page on a painter whose device has the page's sheet size, with its
// origin at the sheet's top left; millimetres are turned into the device's dots.
class PagePainter {
public:
    static void paint(QPainter &painter, const ReportPage &page);
    // Where a picture item is drawn, in millimetres: its box, or the middle of it at the
    // picture's own shape.
    static QRectF pictureRect(const PageItem &item);
};
