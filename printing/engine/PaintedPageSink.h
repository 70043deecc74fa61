#pragma once

#include "printing/engine/PageSink.h"

#include <QPainter>

class QPagedPaintDevice;

// Draws each page as it arrives on a paged device (the PDF writer, a printer or the
// preview's printer), turning to a new sheet between pages. Pages outside the range
// are skipped; each page kept is drawn as many times as the uncollated copies ask.
class PaintedPageSink : public PageSink {
public:
    explicit PaintedPageSink(QPagedPaintDevice &device);
    ~PaintedPageSink() override;

    void setPageRange(int firstPage, int lastPage);
    void setRepeats(int repeats);
    void addPage(const ReportPage &page) override;
    int sheetsDrawn() const { return sheets_; }
    // Ends the job; true when the device took every sheet.
    bool finish();

private:
    QPagedPaintDevice &device_;
    QPainter painter_;
    int firstPage_ = 0;
    int lastPage_ = 0;
    int repeats_ = 1;
    int sheets_ = 0;
    bool failed_ = false;
};
