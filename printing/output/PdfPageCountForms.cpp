/*
 * Lets pages refer to page count texts before the count exists. use() returns a form's name at
 * once with its object number reserved, and fill() later writes the waiting forms, drawing each
 * through the callback. Items that would look the same on sheets of equal size share one form.
 */
#include "printing/output/PdfPageCountForms.h"

#include "printing/engine/PageCount.h"
#include "printing/output/PdfFile.h"

namespace {

bool drawnAlike(const PageItem &a, const PageItem &b)
{
    return a.rect == b.rect && a.font == b.font && a.flags == b.flags && a.color == b.color && a.format == b.format
           && a.object == b.object;
}

} // namespace

QByteArray PdfPageCountForms::use(const PageItem &item, const QSizeF &pageDots)
{
    // Positions in waiting_, not addresses, so they hold while that list grows.
    QList<qsizetype> &alike = byFormat_[{item.format, item.object}];
    for (const qsizetype at : std::as_const(alike)) {
        const Form &form = waiting_.at(at);
        if (form.pageDots == pageDots && drawnAlike(form.item, item))
            return form.name;
    }
    Form form{item, pageDots, file_.reserve(), "Count" + QByteArray::number(++made_)};
    resources_ += " /" + form.name + ' ' + QByteArray::number(form.object) + " 0 R";
    alike << waiting_.size();
    waiting_ << form;
    return form.name;
}

void PdfPageCountForms::fill(int count, int resources, const std::function<QByteArray(const PageItem &)> &draw)
{
    for (const Form &form : waiting_)
        // In the space of the page where it is drawn, which the form may cover whole.
        file_.writeStream(form.object,
                          "/Type /XObject /Subtype /Form /BBox [0 0 " + PdfFile::number(form.pageDots.width()) + ' '
                              + PdfFile::number(form.pageDots.height()) + "] /Resources "
                              + QByteArray::number(resources) + " 0 R",
                          draw(PageCount::filled(form.item, count)));
    // Cleared together, because byFormat_ holds positions in waiting_. made_ runs on, so a later
    // form cannot repeat a name.
    waiting_.clear();
    byFormat_.clear();
}
