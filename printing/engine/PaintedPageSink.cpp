/*
 * Paints sheets through one painter that stays open from the first sheet until finish.
 */
#include "printing/engine/PaintedPageSink.h"

#include "printing/engine/PagePainter.h"

#include <QPagedPaintDevice>

PaintedPageSink::PaintedPageSink(QPagedPaintDevice &device) : device_(device) {}

PaintedPageSink::~PaintedPageSink()
{
    finish();
}

bool PaintedPageSink::addSheet(const ReportPage &page, const QPageLayout &paper, bool first)
{
    // The layout must be set before the painter begins, and later just before newPage, to apply to
    // the sheet being started.
    if (first) {
        device_.setPageLayout(paper);
        if (!painter_.begin(&device_))
            return false;
    } else {
        if (!device_.pageLayout().isEquivalentTo(paper))
            device_.setPageLayout(paper);
        if (!device_.newPage())
            return false;
    }
    PagePainter::paint(painter_, page);
    return true;
}

bool PaintedPageSink::finish()
{
    // Makes a second call harmless, as the destructor calls finish too.
    if (painter_.isActive())
        painter_.end();
    return !failed();
}
