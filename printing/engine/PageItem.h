#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

// One thing drawn on a laid-out page, placed in millimetres from the top left of the
// sheet: a text in its box (alignment and wrapping as Qt text flags), a line from the
// top left to the bottom right of its box, a box, or a picture.
struct PageItem {
    enum class Kind { Text, Line, Box, Picture };
    // Texts whose words are known only once their page is (the page number) or once the
    // layout has ended (the page count, see PageCount), or once a section is laid out (the
    // part "1/2" of a section continued over two pages, see SectionParts).
    enum class Placeholder { None, PageNumber, PageCount, PartNumber };

    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    QFont font;
    int flags = 0;
    QColor color = Qt::black;
    QColor fill;
    double lineWidth = 0.2;
    QImage picture;
    bool stretch = false;
    Placeholder placeholder = Placeholder::None;
    QString format;
    // The definition's section and object that print it ("Details/txtNama"), so that what
    // is wrong on the paper names what to change; empty where no object of a definition does.
    QString object;
};
