#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QString>

#include <array>

// What a tooth shows, as the chart keeps it; the chart widget draws exactly this.

// One of the two labels of the centre square.
struct ToothLabel {
    QString text;
    QColor colour = Qt::black;
    int pointSize = 8;
    bool bold = false;
    // From the centre square's left edge, in twips.
    int left = 0;

    bool operator==(const ToothLabel &) const = default;
};

// A line drawn on the centre square, in its scale (twips), with its width in pixels.
struct OverlayLine {
    QLineF line;
    int width = 1;
    QColor colour;

    bool operator==(const OverlayLine &) const = default;
};

struct ToothView {
    static inline const QColor White = QColor(255, 255, 255);

    ToothLabel main;     // "UE", "PE", "~" marked on the centre
    ToothLabel anomaly;  // "A", "~" marked on the square
    // The fills of the left, right, top and bottom surfaces.
    std::array<QColor, 4> sides{White, White, White, White};
    QColor centre = White;
    // The drawings on the centre square, in the order drawn.
    QList<OverlayLine> overlays;
    // Hidden teeth are neither drawn nor clicked.
    bool hidden = false;

    bool operator==(const ToothView &) const = default;
};
