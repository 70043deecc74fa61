#pragma once

#include "modules/rawat-jalan/ToothView.h"

#include <QList>
#include <QPointF>
#include <QWidget>

class OdontogramChart;

// The chart area (picDiagramOdondo): paints the 52 teeth exactly as the chart says they
// look, and turns a mouse button's release on a tooth into the chart's ApplyToCentre (on
// the centre square and its labels) or ApplyToSquare (elsewhere on the square, through
// the hit test). Hidden teeth are not painted and take no clicks.
class OdontogramChartWidget : public QWidget {
    Q_OBJECT
public:
    OdontogramChartWidget(OdontogramChart &chart, QWidget *parent);

    // A point of a tooth square, in the square's units, as a point of this widget.
    static QPointF pointOf(int tooth, QPointF units);
    // A point of this widget in the units of a tooth's square.
    static QPointF unitsOf(int tooth, QPointF point);

    struct PaintedTooth {
        int tooth;
        ToothView view;
        bool operator==(const PaintedTooth &) const = default;
    };
    // What the last paint drew, tooth by tooth.
    const QList<PaintedTooth> &painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintTooth(QPainter &painter, int tooth, const ToothView &view) const;
    // The visible tooth whose square holds the point, or 0.
    int toothAt(QPointF point) const;

    OdontogramChart &chart_;
    QList<PaintedTooth> painted_;
};
