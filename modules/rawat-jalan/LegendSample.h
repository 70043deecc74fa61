#pragma once

#include "modules/rawat-jalan/ChartAction.h"

#include <QWidget>

// A legend sample box of the action frame: a colour mark's fill, or an overlay's lines on
// white, drawn with the lines the chart draws on a centre square.
class LegendSample : public QWidget {
    Q_OBJECT
public:
    LegendSample(ChartAction action, QWidget *parent);

    ChartAction action() const { return action_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartAction action_;
};
