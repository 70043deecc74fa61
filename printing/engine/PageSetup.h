#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

// The paper of a report in millimetres: the sheet as it stands upright, the orientation
// it is printed in and the margins around the printed body.
struct PageSetup {
    QSizeF paper{210.0, 297.0};
    bool landscape = false;
    QMarginsF margins{10.0, 10.0, 10.0, 10.0};
    // Paper cut from a roll: a page is as long as what it holds, never shorter than the
    // paper's height.
    bool roll = false;
    // A label, a card, a ticket, a slip (every custom size but FixedStock's exceptions): the
    // paper does not grow, so every text on it wraps at its
    // words, shrinks down to `smallestPointSize` where it must, moves down what stands below it,
    // and a section the label cannot hold goes on to further labels of the same stock; nothing
    // is cut.
    bool fixedStock = false;
    double smallestPointSize = 6.5;

    QSizeF pageSize() const { return landscape ? paper.transposed() : paper; }
    QRectF body() const { return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(margins); }
};
