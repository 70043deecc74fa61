#include "printing/engine/PaintedPageSink.h"

#include "printing/engine/PagePainter.h"
#include "printing/engine/ReportPage.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

namespace {
// A sheet wider than tall is given to the device as its upright paper turned, so that a
// printer sees A4 landscape rather than an unknown paper.
QPageLayout layoutFor(const QSizeF &sheet)
{
    const bool landscape = sheet.width() > sheet.height();
    const QPageSize paper(landscape ? sheet.transposed() : sheet, QPageSize::Millimeter);
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}
} // namespace

PaintedPageSink::PaintedPageSink(QPagedPaintDevice &device) : device_(device) {}

PaintedPageSink::~PaintedPageSink()
{
    finish();
}

void PaintedPageSink::setPageRange(int firstPage, int lastPage)
{
    firstPage_ = firstPage;
    lastPage_ = lastPage;
}

void PaintedPageSink::setRepeats(int repeats)
{
    repeats_ = qMax(1, repeats);
}

void PaintedPageSink::addPage(const ReportPage &page)
{
    if ((firstPage_ > 0 && page.number < firstPage_) || (lastPage_ > 0 && page.number > lastPage_) || failed_)
        return;
    const QPageLayout layout = layoutFor(page.size);
    for (int copy = 0; copy < repeats_; ++copy) {
        if (sheets_ == 0) {
            device_.setPageLayout(layout);
            if (!painter_.begin(&device_)) {
                failed_ = true;
                return;
            }
        } else {
            if (!device_.pageLayout().isEquivalentTo(layout))
                device_.setPageLayout(layout);
            if (!device_.newPage()) {
                failed_ = true;
                return;
            }
        }
        PagePainter::paint(painter_, page);
        ++sheets_;
    }
}

bool PaintedPageSink::finish()
{
    if (painter_.isActive())
        painter_.end();
    return !failed_;
}
