#include "printing/engine/ReportLayout.h"

#include "printing/engine/PageSink.h"
#include "printing/engine/ReportBands.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/SectionComposer.h"
#include "printing/engine/ValueFormat.h"

namespace {

constexpr double Tolerance = 0.01;

class CountingSink : public PageSink {
public:
    void addPage(const ReportPage &) override {}
};

} // namespace

ReportLayout::ReportLayout(ReportDesigner &report, PageSink &sink) : report_(report), finalSink_(sink) {}

int ReportLayout::run()
{
    report_.cursor().printMoment = QDateTime::currentDateTime();
    int pageCount = 0;
    if (report_.printsPageCount()) {
        CountingSink counter;
        pageCount = pass(counter, 0);
    }
    return pass(finalSink_, pageCount);
}

int ReportLayout::pass(PageSink &sink, int pageCount)
{
    sink_ = &sink;
    pageOpen_ = false;
    pagesDone_ = 0;
    report_.cursor().pageCount = pageCount;
    report_.cursor().pageNumber = 1;
    ReportBands::walk(report_, [this](ReportSection &section) { visit(section); });
    if (pagesDone_ == 0)
        ensurePage();
    if (pageOpen_ && pageHeadersPending_)
        placePageHeaders();
    finishPage();
    return pagesDone_;
}

void ReportLayout::visit(ReportSection &section)
{
    if (section.kind() == ReportSection::Kind::ReportHeader && !pageOpen_ && pagesDone_ == 0) {
        startPage();
        pageHeadersPending_ = true;
    }
    section.raiseFormat();
    if (section.isSuppressed())
        return;
    if (section.design().newPageBefore && pageOpen_ && pageHasBody_)
        finishPage();
    ensurePage();
    if (pageHeadersPending_ && section.kind() != ReportSection::Kind::ReportHeader)
        placePageHeaders();
    const SectionBlock block = SectionComposer::compose(section, report_.pageSetup().margins.left());
    if (section.kind() == ReportSection::Kind::ReportFooter)
        keepWithLastRows(block);
    const bool row = section.kind() == ReportSection::Kind::Detail;
    const bool trailsRow = section.kind() == ReportSection::Kind::GroupFooter && !lastRows_.isEmpty();
    if (!place(block) || !(row || trailsRow)) {
        lastRows_.clear();
    } else {
        if (row)
            lastRows_.clear();
        lastRows_ << PlacedBlock{block, page_.items.size() - block.items.size(), y_ - block.height};
    }
    if (section.design().newPageAfter)
        finishPage();
}

void ReportLayout::ensurePage()
{
    if (!pageOpen_) {
        startPage();
        placePageHeaders();
    }
}

void ReportLayout::startPage()
{
    const PageSetup &setup = report_.pageSetup();
    page_ = ReportPage();
    page_.number = pagesDone_ + 1;
    page_.size = setup.pageSize();
    report_.cursor().pageNumber = page_.number;
    pageOpen_ = true;
    pageHasBody_ = false;
    pageHeadersPending_ = false;
    blocksOnPage_ = 0;
    lastRows_.clear();
    y_ = setup.margins.top();
    bodyBottom_ = setup.pageSize().height() - setup.margins.bottom() - footerReserve();
}

double ReportLayout::footerReserve() const
{
    double reserve = 0.0;
    for (const auto &section : report_.sections())
        if (section->kind() == ReportSection::Kind::PageFooter && !section->isSuppressed())
            reserve += section->design().height;
    return reserve;
}

void ReportLayout::placePageHeaders()
{
    pageHeadersPending_ = false;
    const double left = report_.pageSetup().margins.left();
    for (const auto &section : report_.sections()) {
        if (section->kind() != ReportSection::Kind::PageHeader)
            continue;
        section->raiseFormat();
        if (section->isSuppressed())
            continue;
        const SectionBlock block = SectionComposer::compose(*section, left);
        for (PageItem item : block.items) {
            item.rect.translate(0, y_);
            page_.items << item;
        }
        y_ += block.height;
    }
}

void ReportLayout::finishPage()
{
    if (!pageOpen_)
        return;
    const PageSetup &setup = report_.pageSetup();
    const double left = setup.margins.left();
    QList<SectionBlock> footers;
    double height = 0.0;
    for (const auto &section : report_.sections()) {
        if (section->kind() != ReportSection::Kind::PageFooter)
            continue;
        section->raiseFormat();
        if (section->isSuppressed())
            continue;
        footers << SectionComposer::compose(*section, left);
        height += footers.last().height;
    }
    double top = setup.pageSize().height() - setup.margins.bottom() - height;
    for (const SectionBlock &block : footers) {
        for (PageItem item : block.items) {
            item.rect.translate(0, top);
            page_.items << item;
        }
        top += block.height;
    }
    for (PageItem &item : page_.items)
        if (item.placeholder == PageItem::Placeholder::PageNumber)
            item.text = ValueFormat::display(page_.number, item.format);
    sink_->addPage(page_);
    page_ = ReportPage();
    ++pagesDone_;
    pageOpen_ = false;
}

void ReportLayout::keepWithLastRows(const SectionBlock &grandTotal)
{
    if (lastRows_.isEmpty() || grandTotal.height <= bodyBottom_ - y_ + Tolerance)
        return;
    // Rows that are all the page holds stay: moving them would leave the page empty.
    if (blocksOnPage_ <= lastRows_.size())
        return;
    const QList<PlacedBlock> moving = lastRows_;
    page_.items.resize(moving.first().firstItem);
    y_ = moving.first().top;
    finishPage();
    for (const PlacedBlock &placed : moving)
        place(placed.block);
}

bool ReportLayout::place(SectionBlock block)
{
    bool whole = true;
    for (;;) {
        ensurePage();
        const double room = bodyBottom_ - y_;
        if (block.height <= room + Tolerance || (!pageHasBody_ && block.breakPoints.isEmpty())) {
            for (PageItem item : block.items) {
                item.rect.translate(0, y_);
                page_.items << item;
            }
            y_ += block.height;
            pageHasBody_ = true;
            ++blocksOnPage_;
            return whole;
        }
        double split = 0.0;
        for (double point : block.breakPoints)
            if (point <= room + Tolerance)
                split = point;
        bool splits = split > 0.0;
        if (!splits && !pageHasBody_) {
            // Not even its first band fits an empty page: it is drawn past the body, as
            // a section taller than the paper has nowhere better to go.
            split = block.breakPoints.first();
            splits = true;
        }
        if (splits) {
            whole = false;
            SectionBlock rest = block.splitAt(split);
            for (PageItem item : block.items) {
                item.rect.translate(0, y_);
                page_.items << item;
            }
            pageHasBody_ = true;
            ++blocksOnPage_;
            block = rest;
        }
        finishPage();
    }
}
