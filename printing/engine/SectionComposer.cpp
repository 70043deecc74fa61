#include "printing/engine/SectionComposer.h"

#include "printing/engine/ReportBands.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/TextMeasure.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

constexpr double SectionComposerTolerance = 0.01;

using Kind = DesignObject::Kind;

bool isTextual(Kind kind)
{
    return kind == Kind::Text || kind == Kind::Field || kind == Kind::Summary || kind == Kind::Special;
}

int textFlags(const DesignObject::Design &design)
{
    return int(design.alignment) | (design.wrap ? int(Qt::TextWordWrap) : 0);
}

// An object, or an answer series (no object) with its list laid out in `nested`.
struct Placed {
    const DesignObject *object;
    QRectF rect;
    QString text;
    SectionBlock nested;
    double grow = 0.0;
    double shift = 0.0;
    QFont font;
};

// The smallest size a text shrinks to before it is cut: smaller print is not read at arm's
// length.
constexpr double SmallestPointSize = 6.5;

// The longest beginning of a text that, ended in "…", still fits: on a line, or in the lines
// of a box it wraps in.
QString cutToFit(const QString &text, const std::function<bool(const QString &)> &fits)
{
    const auto cutAt = [&](qsizetype length) { return text.left(length).trimmed() + QChar(0x2026); };
    qsizetype shortest = 0, longest = text.size() - 1;
    while (shortest < longest) {
        const qsizetype middle = (shortest + longest + 1) / 2;
        if (fits(cutAt(middle)))
            shortest = middle;
        else
            longest = middle - 1;
    }
    return cutAt(shortest);
}

// A text that does not grow keeps to its box: it shrinks, a quarter point at a time, down
// to 6.5 pt until it fits with every word whole, and what still does not fit is cut where it
// reaches the end of the box, with "…" there, so a cut never passes unseen. Only at the
// smallest size does a word wider than the box break at a character.
void fitToBox(Placed &entry)
{
    const auto &design = entry.object->design();
    const QRectF box = design.rect;
    const int flags = textFlags(design);
    const auto fitsIn = [&](const QString &text, const QFont &font) {
        if (!design.wrap)
            return TextMeasure::width(text, font) <= box.width() + SectionComposerTolerance;
        // A box lower than one line still shows its one line.
        const double room = qMax(box.height(), TextMeasure::height(QStringLiteral(" "), font, box.width(), flags));
        return TextMeasure::height(text, font, box.width(), flags) <= room + SectionComposerTolerance;
    };
    const auto fitsWhole = [&](const QString &text, const QFont &font) {
        if (!fitsIn(text, font))
            return false;
        if (!design.wrap)
            return true;
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
        return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
            return TextMeasure::width(word, font) <= box.width() + SectionComposerTolerance;
        });
    };
    if (entry.text.isEmpty() || fitsWhole(entry.text, entry.font))
        return;
    QFont font = entry.font;
    while (font.pointSizeF() - 0.25 >= SmallestPointSize - SectionComposerTolerance && !fitsWhole(entry.text, font))
        font.setPointSizeF(font.pointSizeF() - 0.25);
    entry.font = font;
    if (!fitsIn(entry.text, font))
        entry.text = cutToFit(entry.text, [&](const QString &text) { return fitsIn(text, font); });
}

QString objectOf(const ReportSection &section, const QString &object)
{
    return section.name() + QLatin1Char('/') + object;
}

PageItem sectionComposerTextItem(const Placed &placed, const QRectF &rect)
{
    const auto &design = placed.object->design();
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.rect = rect;
    item.text = placed.text;
    item.font = placed.font;
    item.flags = textFlags(design);
    item.color = design.color;
    if (design.kind == Kind::Special && design.special == DesignObject::SpecialField::PageNumber) {
        item.placeholder = PageItem::Placeholder::PageNumber;
        item.format = design.format;
    } else if (design.kind == Kind::Special && design.special == DesignObject::SpecialField::PageCount) {
        item.placeholder = PageItem::Placeholder::PageCount;
        item.format = design.format;
    }
    return item;
}

PageItem shapeItem(const DesignObject::Design &design, const QRectF &rect)
{
    PageItem item;
    item.rect = rect;
    item.color = design.color;
    item.lineWidth = design.lineWidth;
    if (design.kind == Kind::Line) {
        item.kind = PageItem::Kind::Line;
    } else if (design.kind == Kind::Box) {
        item.kind = PageItem::Kind::Box;
        item.fill = design.fill;
    } else {
        item.kind = PageItem::Kind::Picture;
        item.picture = design.picture;
        item.stretch = design.scale == DesignObject::PictureScale::Stretch;
    }
    return item;
}

} // namespace

SectionBlock SectionComposer::compose(const ReportSection &section, double left, bool continued)
{
    const QString marked = continued ? section.design().continuedMarkObject : QString();
    QList<Placed> placed;
    for (const auto &object : section.objects()) {
        if (object->isSuppressed())
            continue;
        const auto &design = object->design();
        Placed entry{object.get(), design.rect, {}, {}, 0.0, 0.0, design.font};
        if (isTextual(design.kind)) {
            entry.text = object->displayText();
            if (!marked.isEmpty() && object->name().compare(marked, Qt::CaseInsensitive) == 0)
                entry.text += ContinuedMark;
            if (design.canGrow)
                entry.grow = qMax(0.0, TextMeasure::height(entry.text, design.font, design.rect.width(), textFlags(design))
                                           - design.rect.height());
            else
                fitToBox(entry);
        } else if (design.kind == Kind::Subreport && object->subreport()) {
            entry.nested = composeSubreport(*object->subreport(), left + design.rect.x());
            entry.grow = qMax(0.0, entry.nested.height - design.rect.height());
        }
        placed << entry;
    }
    for (const auto &series : section.series()) {
        Placed entry{nullptr, series->design().rect, {}, series->compose(left), 0.0, 0.0, {}};
        entry.grow = qMax(0.0, entry.nested.height - entry.rect.height());
        placed << entry;
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.rect.top() < b.rect.top(); });

    // An object moves down by as much as the growing objects that end above it grew.
    double extra = 0.0;
    for (int i = 0; i < placed.size(); ++i) {
        const QRectF rect = placed[i].rect;
        for (int j = 0; j < i; ++j) {
            const Placed &above = placed[j];
            if (above.grow + above.shift > 0 && above.rect.bottom() <= rect.top() + SectionComposerTolerance)
                placed[i].shift = qMax(placed[i].shift, above.shift + above.grow);
        }
        extra = qMax(extra, placed[i].shift + placed[i].grow);
    }

    const double designHeight = section.design().height;
    SectionBlock block;
    block.height = designHeight + extra;
    for (const Placed &entry : placed) {
        if (!entry.object) {
            SectionBlock series = entry.nested;
            for (PageItem &item : series.items)
                item.object = objectOf(section, item.object);
            block.append(series, entry.rect.top() + entry.shift);
            continue;
        }
        const auto &design = entry.object->design();
        QRectF rect = design.rect.translated(left, entry.shift);
        if (isTextual(design.kind)) {
            rect.setHeight(rect.height() + entry.grow);
            block.items << sectionComposerTextItem(entry, rect);
            block.items.last().object = objectOf(section, design.name);
        } else if (design.kind == Kind::Subreport) {
            block.append(entry.nested, rect.top());
        } else {
            const bool reachesBottom = design.rect.bottom() >= designHeight - SectionComposerTolerance;
            if (reachesBottom && extra > entry.shift) {
                if (design.rect.height() <= SectionComposerTolerance)
                    rect.translate(0, extra - entry.shift);
                else if (design.kind != Kind::Picture)
                    rect.setBottom(rect.bottom() + extra - entry.shift);
            }
            block.items << shapeItem(design, rect);
            block.items.last().object = objectOf(section, design.name);
        }
    }
    block.height = qMax(block.height, designHeight + extra);
    std::sort(block.breakPoints.begin(), block.breakPoints.end());
    return block;
}

SectionBlock SectionComposer::composeSubreport(ReportDesigner &subreport, double left)
{
    SectionBlock stacked;
    double top = 0.0;
    ReportBands::walk(subreport, [&](ReportSection &section) {
        section.raiseFormat();
        if (section.isSuppressed())
            return;
        const SectionBlock band = compose(section, left);
        stacked.append(band, top);
        top += band.height;
        stacked.height = top;
    });
    return stacked;
}
