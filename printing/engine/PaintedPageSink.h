#pragma once

#include "printing/engine/SheetSink.h"

#include <QPainter>

class QPagedPaintDevice;

// Draws each sheet on a paged device (a printer or the preview's printer), turning to a
// new sheet between pages.
class PaintedPageSink : public SheetSink {
public:
    explicit PaintedPageSink(QPagedPaintDevice &device);
    ~PaintedPageSink() override;

    // Ends the job; true when the device took every sheet.
    bool finish();

protected:
    bool addSheet(const ReportPage &page, const QPageLayout &paper, bool first) override;

private:
    QPagedPaintDevice &device_;
    QPainter painter_;
};
