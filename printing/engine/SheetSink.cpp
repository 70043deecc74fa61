/*
 * Pages go straight to addSheets until one prints a page count the output cannot draw later; from
 * there on they wait in held_ until pagesCounted fills and releases them.
 */
#include "printing/engine/SheetSink.h"

#include "printing/engine/PageCount.h"
#include "printing/engine/ReportPage.h"

#include <QPageSize>

void SheetSink::setPageRange(int firstPage, int lastPage)
{
    firstPage_ = firstPage;
    lastPage_ = lastPage;
}

void SheetSink::setRepeats(int repeats)
{
    repeats_ = qMax(1, repeats);
}

void SheetSink::addPage(const ReportPage &page)
{
    // A bound of 0 leaves that end open: 0 and 5 keep the pages up to 5.
    if ((firstPage_ > 0 && page.number < firstPage_) || (lastPage_ > 0 && page.number > lastPage_) || failed_)
        return;
    // Once one page waits, later ones queue behind it to keep their order: if page 3 prints the
    // count, page 4 waits too.
    if (!drawsPageCountLater() && (!held_.isEmpty() || PageCount::printedOn(page)))
        held_.append(page);
    else
        addSheets(page);
}

void SheetSink::pagesCounted(int count)
{
    for (ReportPage &page : held_) {
        PageCount::fill(page, count);
        addSheets(page);
    }
    held_.clear();
    pageCountKnown(count);
}

void SheetSink::addSheets(const ReportPage &page)
{
    if (failed_)
        return;
    const QPageLayout paper = paperOf(page.size);
    for (int copy = 0; copy < repeats_; ++copy) {
        if (!addSheet(page, paper, sheets_ == 0)) {
            failed_ = true;
            return;
        }
        if (sheets_++ == 0)
            firstPaper_ = paper;
    }
}

QPageLayout SheetSink::paperOf(const QSizeF &sheet)
{
    const bool landscape = sheet.width() > sheet.height();
    // 297 × 210 mm goes in as 210 × 297 with Landscape, which turns it back.
    const QPageSize paper(landscape ? sheet.transposed() : sheet, QPageSize::Millimeter);
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}
