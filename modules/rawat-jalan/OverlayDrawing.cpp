/*
 * Maps an overlay action to its lines, which share one colour and one pen width and are measured
 * from the box's top left corner; an action without a shape here throws Failure.
 */
#include "modules/rawat-jalan/OverlayDrawing.h"

#include "text/Failure.h"

QList<OverlayLine> OverlayLines(ChartAction overlay, QSizeF inner)
{
    const double w = inner.width(), h = inner.height();
    const QColor colour = ChartActions::colour(overlay);
    const auto lines = [&](int width, std::initializer_list<QLineF> drawn) {
        QList<OverlayLine> result;
        for (const QLineF &line : drawn)
            result.append({line, width, colour});
        return result;
    };
    switch (overlay) {
    case ChartAction::NonVital:
        // On the 255 by 255 centre square w / 3 is 85, so the stroke runs (0,255), (85,255),
        // (170,0), (255,0).
        return lines(3, {QLineF(0, h, w / 3, h), QLineF(w / 3, h, 2 * w / 3, 0), QLineF(2 * w / 3, 0, w, 0)});
    case ChartAction::SisaAkar:
        // The 50 is a fixed distance, not a share of the height: at height 255 the crossbar lies
        // at 205.
        return lines(2, {QLineF(w / 2, 0, w / 2, h - 50), QLineF(0, h - 50, w, h - 50)});
    case ChartAction::GigiHilang:
        return lines(3, {QLineF(0, 0, w, h), QLineF(0, h, w, 0)});
    case ChartAction::Jembatan:
        return lines(3, {QLineF(0, 75, w, 75)});
    case ChartAction::GigiTiruanLepas:
        return lines(3, {QLineF(0, 150, w, 150)});
    default: throw Failure(QStringLiteral("chart action %1 is no overlay").arg(int(overlay)));
    }
}
