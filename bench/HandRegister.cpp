/*
 * Turns the rows of a query into laid-out pages of the register. The constructor loads the
 * definition and picks out its sections by role; read() then formats the rows, adds up the totals
 * and ends by breaking the rows into pages; forEachPage() walks those breaks and hands each page
 * to a callback. Without read() there are no page starts, so forEachPage() draws nothing. Breaking
 * and drawing take their row heights from the same rowHeight(), which keeps the two in step.
 */
#include "bench/HandRegister.h"

#include "printing/engine/DefinitionReader.h"
#include "printing/engine/DesignObject.h"
#include "printing/engine/FieldSource.h"
#include "printing/engine/LaterPagesHeading.h"
#include "printing/engine/PageCount.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportSection.h"
#include "printing/engine/SectionComposer.h"
#include "printing/engine/TextMeasure.h"
#include "printing/engine/ValueFormat.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Slack for rounding in the summed heights: a row ending at 280.000001 still fits a limit of 280.
constexpr double HandTolerance = 0.01;

bool isText(DesignObject::Kind kind)
{
    using Kind = DesignObject::Kind;
    return kind == Kind::Text || kind == Kind::Field || kind == Kind::Summary || kind == Kind::Special;
}

int flagsOf(const DesignObject::Design &design)
{
    // The same flags measure a text in read() and draw it in place(); if they differed, a row
    // could be taller or shorter than its wrapped text.
    return int(design.alignment) | (design.wrap ? int(Qt::TextWordWrap) : 0);
}

QString columnOf(const DesignObject::Design &design)
{
    return design.source.isEmpty() ? design.name : FieldSource::parse(design.source).column();
}

// The section's objects in the order the engine draws them: from the top, those on one
// line in the definition's order.
std::vector<size_t> drawOrder(const ReportSection &section)
{
    const auto &objects = section.objects();
    std::vector<size_t> order(objects.size());
    for (size_t o = 0; o < order.size(); ++o)
        order[o] = o;
    // The sort must be stable to keep objects with equal tops in definition order: tops 5, 0, 5
    // give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return objects[a]->design().rect.top() < objects[b]->design().rect.top();
    });
    return order;
}

} // namespace

// The definition must hold a report header, page header, detail, report footer and page footer, as
// the later steps dereference these pointers unchecked. Where a role occurs twice, the last
// section wins.
HandRegister::HandRegister(const QString &period, const QString &printedBy)
    : report_(DefinitionReader::readNamed(QStringLiteral("crBukuRegisterPelayananPasien")))
{
    using Kind = ReportSection::Kind;
    for (const auto &section : report_->sections()) {
        const ReportSection *s = section.get();
        switch (s->kind()) {
        case Kind::ReportHeader:
            reportHeader_ = s;
            break;
        // Both page headers have this kind; laterPagesOnly tells the one that replaces the report
        // header from page 2 on from the one printed on every page.
        case Kind::PageHeader:
            (s->design().laterPagesOnly ? laterPagesHeader_ : pageHeader_) = s;
            break;
        case Kind::Detail:
            detail_ = s;
            break;
        case Kind::ReportFooter:
            reportFooter_ = s;
            break;
        case Kind::PageFooter:
            pageFooter_ = s;
            break;
        default:
            break;
        }
    }
    // laterPagesHeading_ owns the substitute, while laterPagesHeader_ just points at it, as it
    // otherwise points into report_.
    if (!laterPagesHeader_) {
        laterPagesHeading_ = LaterPagesHeading::of(*report_);
        laterPagesHeader_ = laterPagesHeading_.get();
    }
    report_->ReportObjects().Item(QStringLiteral("txtPeriode")).SetText(period);
    report_->ReportObjects().Item(QStringLiteral("txtPrintedBy")).SetText(printedBy);
    report_->repeatTexts(*laterPagesHeader_);
    // Taken once, so that all pages share one moment of printing.
    report_->cursor().printMoment = QDateTime::currentDateTime();
}

// Defined here because the header only forward-declares ReportDesigner and ReportSection, and
// unique_ptr needs the complete types to delete them.
HandRegister::~HandRegister() = default;

// Expects an executed query standing before its first row, and is meant to run once per object: a
// second call would append to the columns, totals and rows of the first.
void HandRegister::read(QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    // Kept parallel to the detail's objects, so one index serves the object, its column and its
    // text. A field whose column the query lacks also gets -1 and stays empty.
    for (const auto &object : detail_->objects())
        columns_.push_back(object->kind() == DesignObject::Kind::Field ? record.indexOf(columnOf(object->design())) : -1);
    for (const auto &object : reportFooter_->objects())
        if (object->kind() == DesignObject::Kind::Summary)
            totals_.push_back({object.get(), record.indexOf(columnOf(object->design())), {}, 0});
    const auto &objects = detail_->objects();
    detailOrder_ = drawOrder(*detail_);
    while (query.next()) {
        Row row;
        row.texts.resize(objects.size());
        for (size_t o = 0; o < objects.size(); ++o) {
            if (columns_[o] < 0)
                continue;
            const auto &design = objects[o]->design();
            row.texts[o] = ValueFormat::display(query.value(columns_[o]), design.format, design.nullText);
            // The row grows by the largest overflow among its growing fields: a field 4 high whose
            // text needs 9.5 adds 5.5. Starting from 0, a short text never shrinks the row.
            if (design.canGrow)
                row.grow = qMax(row.grow, TextMeasure::height(row.texts[o], design.font, design.rect.width(), flagsOf(design))
                                              - design.rect.height());
        }
        for (Total &total : totals_) {
            // A null adds to neither the sum nor the count: 25000, null, 30000 give 55000 and 2.
            const QVariant value = query.value(total.column);
            if (value.isNull())
                continue;
            total.sum += ValueFormat::amount(value);
            ++total.count;
        }
        rows_.push_back(std::move(row));
    }
    paginate();
}

double HandRegister::rowHeight(const Row &row) const
{
    return detail_->design().height + row.grow;
}

// The first row of each page, as the engine breaks them: a row goes to the next page
// when it does not fit, and the grand total takes the last row with it.
void HandRegister::paginate()
{
    // The page footer is pinned above the bottom margin, so rows must end before it: a page 297
    // high with a margin of 10 and a footer of 7 leaves 280 as the limit.
    const PageSetup &setup = report_->pageSetup();
    const double bottom = setup.pageSize().height() - setup.margins.bottom() - pageFooter_->design().height;
    double y = setup.margins.top() + reportHeader_->design().height + pageHeader_->design().height;
    int rowsOnPage = 0;
    pageStarts_ = {0};
    for (size_t r = 0; r < rows_.size(); ++r) {
        const double height = rowHeight(rows_[r]);
        // The rowsOnPage test lets a row taller than a whole page stay where it starts; without
        // it, such a row would leave an empty page before it.
        if (y + height > bottom + HandTolerance && rowsOnPage > 0) {
            pageStarts_.push_back(int(r));
            y = setup.margins.top() + laterPagesHeader_->design().height + pageHeader_->design().height;
            rowsOnPage = 0;
        }
        y += height;
        ++rowsOnPage;
    }
    // With 44 rows on one page and no room for the total, row index 43 starts page 2 and the total
    // follows it. If the page holds a single row or none, moving it would leave the page empty, so
    // the total goes on alone.
    if (y + reportFooter_->design().height > bottom + HandTolerance) {
        if (rowsOnPage > 1)
            pageStarts_.push_back(int(rows_.size()) - 1);
        else
            totalAlone_ = true;
    }
}

void HandRegister::place(ReportPage &page, const ReportSection &section, double top, const Row *row, double grow)
{
    const double left = report_->pageSetup().margins.left();
    const auto &objects = section.objects();
    // The detail's order is worked out once in read(), since this runs for every row; other
    // sections are sorted on each call.
    for (const size_t o : &section == detail_ ? detailOrder_ : drawOrder(section)) {
        const DesignObject &object = *objects[o];
        const auto &design = object.design();
        if (object.isSuppressed())
            continue;
        PageItem item;
        item.rect = design.rect.translated(left, top);
        item.color = design.color;
        if (isText(design.kind)) {
            item.text = row ? row->texts[o] : design.kind == DesignObject::Kind::Summary ? totalOf(object) : object.displayText();
            // Every growing text takes the row's full growth, not its own share, while other texts
            // and lines keep their design height.
            if (design.canGrow)
                item.rect.setHeight(item.rect.height() + grow);
            item.font = design.font;
            item.flags = flagsOf(design);
        } else if (design.kind == DesignObject::Kind::Line) {
            item.kind = PageItem::Kind::Line;
            item.lineWidth = design.lineWidth;
        } else {
            continue;
        }
        page.items << item;
    }
}

// A band that prints the same words wherever it stands (the headers, the page footer with
// the page's number and count), as the engine composes it: its captions shrink to fit as
// the engine's do.
void HandRegister::band(ReportPage &page, const ReportSection &section, double top)
{
    // The section is composed with its top at 0 and then moved down to its place.
    for (PageItem item : SectionComposer::compose(section, report_->pageSetup().margins.left()).items) {
        item.rect.translate(0, top);
        page.items << item;
    }
}

// Finds the summary by its address, so it must be the very object read() registered; one that is
// not found prints as empty.
QString HandRegister::totalOf(const DesignObject &summary) const
{
    for (const Total &total : totals_)
        if (total.summary == &summary) {
            const auto &design = summary.design();
            const QVariant value = design.summary == DesignObject::SummaryFunction::Count ? QVariant(total.count)
                                                                                             : QVariant(total.sum.plainText());
            return ValueFormat::display(value, design.format, design.nullText);
        }
    return QString();
}

void HandRegister::forEachPage(const std::function<void(const ReportPage &)> &draw)
{
    const PageSetup &setup = report_->pageSetup();
    // pageStarts_ holds only the pages rows start on, so a total standing alone adds one.
    const int pages = pageCount() + (totalAlone_ ? 1 : 0);
    for (int p = 0; p < pages; ++p) {
        ReportPage page;
        page.number = p + 1;
        page.size = setup.pageSize();
        // Set before the bands are composed, since the page footer prints this number.
        report_->cursor().pageNumber = page.number;
        double y = setup.margins.top();
        const ReportSection &header = p == 0 ? *reportHeader_ : *laterPagesHeader_;
        band(page, header, y);
        y += header.design().height;
        band(page, *pageHeader_, y);
        y += pageHeader_->design().height;
        // With starts 0, 44, 88 and 90 rows, the second page draws rows 44 to 87 and the third 88
        // and 89. On a page for the total alone both ends are 90, so no row is drawn.
        const int first = p < pageCount() ? pageStarts_[p] : int(rows_.size());
        const int end = p + 1 < pageCount() ? pageStarts_[p + 1] : int(rows_.size());
        for (int r = first; r < end; ++r) {
            place(page, *detail_, y, &rows_[r], rows_[r].grow);
            y += rowHeight(rows_[r]);
        }
        if (p + 1 == pages)
            place(page, *reportFooter_, y);
        band(page, *pageFooter_, setup.pageSize().height() - setup.margins.bottom() - pageFooter_->design().height);
        PageCount::fill(page, pages);
        draw(page);
    }
}
