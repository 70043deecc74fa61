#include "printing/engine/SectionComposer.h"

#include "printing/engine/LineBreaker.h"
#include "printing/engine/RepeatedTexts.h"
#include "printing/engine/ReportBands.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/TextMeasure.h"
#include "printing/engine/ValueFormat.h"

#include <QVarLengthArray>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr double SectionComposerTolerance = 0.01;
// Objects whose tops lie closer than this stand on one line.
constexpr double SameLine = 0.3;

using Kind = DesignObject::Kind;

bool isTextual(Kind kind)
{
    return kind == Kind::Text || kind == Kind::Field || kind == Kind::Summary || kind == Kind::Special;
}

int textFlags(const DesignObject::Design &design)
{
    return int(design.alignment) | (design.wrap ? int(Qt::TextWordWrap) : 0);
}

// The font an entry holds until it takes its object's: a copy of one font made once costs
// less than a font made anew, which copies the application's, for each object of each row.
const QFont &noFont()
{
    static const QFont font;
    return font;
}

// An object, or an answer series (no object) with its list laid out in `nested`.
struct Placed {
    const DesignObject *object;
    QRectF rect;
    QString text;
    SectionBlock nested;
    double grow = 0.0;
    double shift = 0.0;
    QFont font = noFont();
    int flags = 0;
    // A text that does not grow by design but needs more lines than its box holds: it takes
    // the room below it in its column first (freeBelow), and pushes down only what it needs
    // beyond that.
    bool overflows = false;
    double freeBelow = 0.0;
    // A text that gives way pushes nothing until it has been cut to the room the others
    // left it.
    bool yielding = false;
    // The smallest size it shrinks to.
    double floor = SectionComposer::SmallestPointSize;
    // Its object's place among the section's objects.
    size_t index = 0;

    double push() const
    {
        if (yielding)
            return 0.0;
        return overflows ? qMax(0.0, grow - freeBelow) : qMax(0.0, grow);
    }
};

// Whether every word of the text passes the test; the words are taken one by one, and the
// first that fails ends the look. The words are those between the blanks a line breaks at,
// split by hand: a regular expression cost more than the measuring at every row of a long report.
bool everyWord(const QString &text, const std::function<bool(const QString &)> &passes)
{
    qsizetype start = -1;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !LineBreaker::isBlank(text[at])) {
            if (start < 0)
                start = at;
        } else if (start >= 0) {
            if (!passes(text.mid(start, at - start)))
                return false;
            start = -1;
        }
    }
    return true;
}

bool wordsFit(const QString &text, const QFont &font, double width)
{
    return everyWord(text, [&](const QString &word) {
        return TextMeasure::width(word, font) <= width + SectionComposerTolerance;
    });
}

// The largest size from the font's own down to the floor, a quarter point at a time, at which
// the text fits; none when it does not fit even there.
std::optional<QFont> largestFitting(const QFont &font, double floor, const std::function<bool(const QFont &)> &fits)
{
    for (QFont size = font;; size.setPointSizeF(size.pointSizeF() - 0.25)) {
        if (fits(size))
            return size;
        if (size.pointSizeF() - 0.25 < floor - SectionComposerTolerance)
            return std::nullopt;
    }
}

QFont smallestOf(const QFont &font, double floor)
{
    QFont smallest = font;
    smallest.setPointSizeF(qMin(font.pointSizeF(), floor));
    return smallest;
}

// Whether every line of a wrapping text stands within its box with room to spare. Lines end
// only at blanks, and a word wider than the box stands whole past it on a line of its own, so
// then no word of it, measured alone, is wider than the box either, and the words need not be
// measured one by one. The room covers what a word's last letter may kern against the blank
// after it, which the word alone does not take. A text that may break inside its words is
// measured word by word. The text's layout is the one its height is measured with next.
bool clearlyWithinTheBox(const Placed &entry, double width)
{
    constexpr double KerningRoomEm = 0.25;
    const double pointSize = entry.font.pointSizeF();
    if (pointSize <= 0 || (entry.flags & Qt::TextWrapAnywhere))
        return false;
    const auto laid = TextMeasure::layout(entry.text, entry.font, width, entry.flags | Qt::TextWordWrap);
    return laid->naturalWidth() / TextMeasure::DotsPerMm <= width - KerningRoomEm * pointSize * 25.4 / 72.0;
}

// A wrapping text whose words do not all fit its width shrinks until they do. A word wider
// than the box even at 6.5 pt stands whole past the box's edge, where it shows as the
// column's fault: no word breaks inside, an amount least of all, since a digit on the next
// line or cut at the edge reads as another amount.
void fitWords(Placed &entry, double width)
{
    if (entry.text.isEmpty() || clearlyWithinTheBox(entry, width) || wordsFit(entry.text, entry.font, width))
        return;
    if (const auto font =
            largestFitting(entry.font, entry.floor, [&](const QFont &f) { return wordsFit(entry.text, f, width); })) {
        entry.font = *font;
        return;
    }
    entry.font = smallestOf(entry.font, entry.floor);
    entry.flags |= int(Qt::TextDontClip);
}

// The longest beginning of a text that, ended in "…", still fits: it ends at the end of a
// word (without the comma it had there), so no word is lost unmarked; only a text whose
// first word does not fit is cut inside that word.
QString cutToFit(const QString &text, const std::function<bool(const QString &)> &fits)
{
    const auto cutAt = [&](qsizetype length) {
        QString kept = text.left(length).trimmed();
        while (kept.endsWith(u',') || kept.endsWith(u';'))
            kept.chop(1);
        return kept + QChar(0x2026);
    };
    // The largest of the lengths, in rising order, whose cut fits; -1 when none does.
    const auto longest = [&](const QList<qsizetype> &lengths) {
        qsizetype shortest = -1, longest = lengths.size() - 1;
        while (shortest < longest) {
            const qsizetype middle = (shortest + longest + 1) / 2;
            if (fits(cutAt(lengths[middle])))
                shortest = middle;
            else
                longest = middle - 1;
        }
        return shortest;
    };
    QList<qsizetype> wordEnds;
    for (qsizetype at = 1; at < text.size(); ++at)
        if (LineBreaker::isBlank(text[at]) && !LineBreaker::isBlank(text[at - 1]))
            wordEnds << at;
    if (const qsizetype word = longest(wordEnds); word >= 0)
        return cutAt(wordEnds[word]);
    QList<qsizetype> lengths;
    for (qsizetype length = 1; length < text.size(); ++length)
        lengths << length;
    return cutAt(lengths.value(longest(lengths), 0));
}

// A text that does not grow keeps to its box where it can: it shrinks, a quarter point at
// a time, down to 6.5 pt until it fits with every word whole; one set on a line then wraps
// onto the lines its box holds, at the largest size that fits. What still does not fit
// takes the lines it needs at 6.5 pt (`overflows`): compose gives it the room below it and
// what the section may gain, and cuts it with "…" only where even that is too little.
void fitToBox(Placed &entry)
{
    const QRectF box = entry.object->design().rect;
    const auto fitsIn = [&](const QString &text, const QFont &font, int flags) {
        if (!(flags & Qt::TextWordWrap))
            return TextMeasure::width(text, font) <= box.width() + SectionComposerTolerance;
        // A box lower than one line still shows its one line.
        const double room = qMax(box.height(), TextMeasure::height(QStringLiteral(" "), font, box.width(), flags));
        return TextMeasure::height(text, font, box.width(), flags) <= room + SectionComposerTolerance
               && wordsFit(text, font, box.width());
    };
    if (entry.text.isEmpty())
        return;
    const auto fitting = [&](int flags) {
        return largestFitting(entry.font, entry.floor, [&](const QFont &font) { return fitsIn(entry.text, font, flags); });
    };
    auto font = fitting(entry.flags);
    if (!font && !(entry.flags & Qt::TextWordWrap)) {
        entry.flags |= Qt::TextWordWrap;
        font = fitting(entry.flags);
    }
    if (font) {
        entry.font = *font;
        return;
    }
    entry.font = smallestOf(entry.font, entry.floor);
    fitWords(entry, box.width());
    entry.overflows = true;
    entry.grow = qMax(0.0, TextMeasure::height(entry.text, entry.font, box.width(), entry.flags) - box.height());
}

bool sideBySide(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() - SectionComposerTolerance && b.left() < a.right() - SectionComposerTolerance;
}

// Whether inner lies inside outer (a line, of no width or height, too).
bool standsWithin(const QRectF &inner, const QRectF &outer)
{
    constexpr double slack = 0.1;
    return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack
           && inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack;
}

bool isShape(const Placed &entry, Kind kind)
{
    return entry.object && entry.object->design().kind == kind;
}

// The room an overflowing text has below it: down to the nearest object under it in its
// column, to the bottom of a box it stands in, or to the section's bottom.
double freeBelow(const Placed &entry, const QList<Placed> &placed, double sectionHeight)
{
    double bottom = sectionHeight;
    for (const Placed &other : placed) {
        if (&other == &entry || !sideBySide(entry.rect, other.rect))
            continue;
        if (other.rect.top() >= entry.rect.bottom() - SectionComposerTolerance)
            bottom = qMin(bottom, other.rect.top());
        else if (other.object && other.object->design().kind == Kind::Box && standsWithin(entry.rect, other.rect))
            bottom = qMin(bottom, other.rect.bottom());
    }
    return qMax(0.0, bottom - entry.rect.bottom());
}

// The items are made where the block keeps them, taking the placed text and font, which are
// not needed after: moving an item there cost as much as making it.
void makeTextItem(PageItem &item, Placed &placed, const QRectF &rect, const QString &object)
{
    const auto &design = placed.object->design();
    item.kind = PageItem::Kind::Text;
    item.object = object;
    item.rect = rect;
    item.text = std::move(placed.text);
    item.font = std::move(placed.font);
    item.flags = placed.flags;
    item.color = design.color;
    if (design.kind == Kind::Special && design.special == DesignObject::SpecialField::PageNumber) {
        item.placeholder = PageItem::Placeholder::PageNumber;
        item.format = design.format;
    } else if (design.kind == Kind::Special && (design.special == DesignObject::SpecialField::PageCount
                                                || design.special == DesignObject::SpecialField::PageOfPages)) {
        item.placeholder = PageItem::Placeholder::PageCount;
        item.format = design.format;
    } else if (design.kind == Kind::Special && design.special == DesignObject::SpecialField::PartNumber) {
        item.placeholder = PageItem::Placeholder::PartNumber;
    }
}

void makeShapeItem(PageItem &item, const DesignObject::Design &design, const QRectF &rect, const QString &object)
{
    item.object = object;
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
}

// How much lower the bottom of a box (or of a vertical line standing in it) comes than it
// was: it encloses what it held before the growth, wherever it stands in the section.
double stretchOf(const Placed &shape, const QList<Placed> &placed)
{
    double stretch = 0.0;
    for (const Placed &other : placed) {
        if (&other == &shape || !standsWithin(other.rect, shape.rect) || other.rect.top() >= shape.rect.bottom() - SectionComposerTolerance)
            continue;
        stretch = qMax(stretch, other.shift + other.grow - shape.shift);
    }
    return stretch;
}

// Cuts a text that needs more than that height, with "…", to what the height holds.
void cutTo(Placed &entry, double height)
{
    const QRectF box = entry.rect;
    if (entry.text.isEmpty()
        || TextMeasure::height(entry.text, entry.font, box.width(), entry.flags) <= height + SectionComposerTolerance)
        return;
    entry.text = cutToFit(entry.text, [&](const QString &text) {
        return TextMeasure::height(text, entry.font, box.width(), entry.flags) <= height + SectionComposerTolerance;
    });
    // A text that gives way may end above its box's foot: its box ends with it.
    const double grow = TextMeasure::height(entry.text, entry.font, box.width(), entry.flags) - box.height();
    entry.grow = entry.yielding ? grow : qMax(0.0, grow);
}

// On fixed stock nothing is cut: a text that gives way shrinks to the height it has, down to its
// floor, and takes the lines it needs there.
void shrinkTo(Placed &entry, double height)
{
    const double width = entry.rect.width();
    const auto fits = [&](const QFont &font) {
        return TextMeasure::height(entry.text, font, width, entry.flags) <= height + SectionComposerTolerance
               && wordsFit(entry.text, font, width);
    };
    if (!entry.text.isEmpty() && !fits(entry.font))
        entry.font = largestFitting(entry.font, entry.floor, fits).value_or(smallestOf(entry.font, entry.floor));
    entry.grow = TextMeasure::height(entry.text, entry.font, width, entry.flags) - entry.rect.height();
}

// What the object prints now: a field printing the value it printed last gives the text
// it gave then.
QString printedText(const DesignObject &object, RepeatedTexts::Last *last)
{
    if (!last || object.kind() != Kind::Field)
        return object.displayText();
    QVariant value = object.Value();
    if (!last->hasValue || !ValueFormat::identical(last->value, value)) {
        last->shown = object.fieldText(value);
        last->value = std::move(value);
        last->hasValue = true;
    }
    return last->shown;
}

// A text that grows takes the lines its words need; one that does not keeps to its box.
void fitText(Placed &entry)
{
    const auto &design = entry.object->design();
    if (design.canGrow) {
        if (entry.flags & Qt::TextWordWrap)
            fitWords(entry, design.rect.width());
        entry.grow =
            qMax(0.0, TextMeasure::height(entry.text, entry.font, design.rect.width(), entry.flags) - design.rect.height());
    } else {
        fitToBox(entry);
    }
}

// The text fitted as it was last, where it is the text fitted last in the same room.
void fitAsBefore(Placed &entry, RepeatedTexts::Last *last, const RepeatedTexts::Room &room)
{
    if (!last) {
        fitText(entry);
        return;
    }
    if (last->fitted && last->room == room && last->text == entry.text) {
        entry.font = last->fit.font;
        entry.flags = last->fit.flags;
        entry.grow = last->fit.grow;
        entry.overflows = last->fit.overflows;
        return;
    }
    fitText(entry);
    last->fitted = true;
    last->text = entry.text;
    last->room = room;
    last->fit = {entry.font, entry.flags, entry.grow, entry.overflows};
}

} // namespace

SectionBlock SectionComposer::compose(const ReportSection &section, double left, bool continued, SectionRoom room,
                                      RepeatedTexts *repeated)
{
    const QString marked = continued ? section.design().continuedMarkObject : QString();
    const double designHeight = section.design().height;
    // Each object (then each answer series) not suppressed has its place from the top, those
    // at one height in the definition's order; they are laid out in the definition's order, as
    // their handlers and subreports expect, each into its place.
    const auto &objects = section.objects();
    const auto &allSeries = section.series();
    const size_t objectCount = objects.size();
    QVarLengthArray<size_t, 64> order;
    for (const size_t i : section.fromTheTop())
        if (i >= objectCount || !objects[i]->isSuppressed())
            order << i;
    QVarLengthArray<qsizetype, 64> placeOf(qsizetype(objectCount + allSeries.size()), -1);
    for (qsizetype at = 0; at < order.size(); ++at)
        placeOf[qsizetype(order[at])] = at;
    QList<Placed> placed(order.size());
    std::vector<RepeatedTexts::Last> *lastTexts = repeated ? &repeated->of(section) : nullptr;
    const RepeatedTexts::Room fitRoom{room.largestPointSize, room.smallestPointSize, room.fixedStock};
    for (size_t i = 0; i < objectCount; ++i) {
        if (placeOf[qsizetype(i)] < 0)
            continue;
        const auto &object = objects[i];
        const auto &design = object->design();
        Placed &entry = placed[placeOf[qsizetype(i)]];
        entry.object = object.get();
        entry.index = i;
        entry.rect = design.rect;
        entry.font = design.font;
        if (entry.font.pointSizeF() > room.largestPointSize)
            entry.font.setPointSizeF(room.largestPointSize);
        entry.flags = textFlags(design);
        entry.yielding = design.givesWay;
        entry.floor = room.smallestPointSize;
        if (isTextual(design.kind)) {
            RepeatedTexts::Last *last = lastTexts ? &(*lastTexts)[i] : nullptr;
            entry.text = printedText(*object, last);
            if (!marked.isEmpty() && object->name().compare(marked, Qt::CaseInsensitive) == 0)
                entry.text += ContinuedMark;
            if (room.fixedStock) {
                entry.flags |= LaidText::KeepGroups;
                if (design.canGrow)
                    entry.flags |= Qt::TextWordWrap;
            }
            fitAsBefore(entry, last, fitRoom);
        } else if (design.kind == Kind::Subreport && object->subreport()) {
            entry.nested = composeSubreport(*object->subreport(), left + design.rect.x());
            entry.grow = qMax(0.0, entry.nested.height - design.rect.height());
        }
    }
    for (size_t s = 0; s < allSeries.size(); ++s) {
        const auto &series = allSeries[s];
        Placed entry{nullptr, series->design().rect, {}, series->compose(left), 0.0, 0.0, {}};
        entry.grow = qMax(0.0, entry.nested.height - entry.rect.height());
        placed[placeOf[qsizetype(objectCount + s)]] = std::move(entry);
    }

    // A text that overflows its fixed box takes the room below it and what the section may
    // gain; only what not even that holds is cut, with "…".
    for (Placed &entry : placed) {
        if (!entry.overflows)
            continue;
        entry.freeBelow = freeBelow(entry, placed, designHeight);
        if (!entry.yielding)
            cutTo(entry, entry.rect.height() + entry.freeBelow + room.grow);
    }

    // An object moves down by as much as the growing objects that end above it in its own
    // column pushed, and what stands on its line moves with it; a box grows with what it
    // encloses, and pushes in turn what lies below it, so this runs until nothing moves.
    // On fixed stock a text pushes down whatever stands lower in its column that its lines
    // reach, also where its box was drawn over it: a hospital's name on two lines moves the
    // line under it.
    const auto inkBottom = [&](const Placed &entry) {
        if (!room.fixedStock || entry.yielding || !entry.object || !isTextual(entry.object->design().kind)
            || entry.text.isEmpty())
            return -std::numeric_limits<double>::infinity();
        const double laid = (entry.flags & (Qt::AlignVCenter | Qt::AlignBottom))
                                ? entry.rect.height() + entry.grow
                                : TextMeasure::height(entry.text, entry.font, entry.rect.width(), entry.flags);
        return entry.rect.top() + entry.shift + laid;
    };
    const auto settle = [&placed, &inkBottom, &room] {
        // Nothing moves where nothing grew, nor, off fixed stock, where no text overflowed.
        bool moved = room.fixedStock
                     || std::any_of(placed.begin(), placed.end(), [](const Placed &entry) { return entry.grow > 0.0; });
        for (int round = 0; moved && round <= placed.size(); ++round) {
            moved = false;
            for (Placed &shape : placed) {
                if (!isShape(shape, Kind::Box))
                    continue;
                const double stretch = stretchOf(shape, placed);
                if (stretch > shape.grow + SectionComposerTolerance) {
                    shape.grow = stretch;
                    moved = true;
                }
            }
            for (int i = 0; i < placed.size(); ++i) {
                const QRectF rect = placed[i].rect;
                double shift = placed[i].shift;
                for (int j = 0; j < placed.size(); ++j) {
                    const Placed &other = placed[j];
                    if (j == i)
                        continue;
                    // Only what comes earlier, from the top, pushes: two objects of no height on one
                    // line would push each other down for good.
                    if (j < i && other.push() + other.shift > 0
                        && other.rect.bottom() <= rect.top() + SectionComposerTolerance && sideBySide(other.rect, rect))
                        shift = qMax(shift, other.shift + other.push());
                    if (j < i && other.rect.top() + SameLine < rect.top() && sideBySide(other.rect, rect))
                        shift = qMax(shift, inkBottom(other) - rect.top());
                    // What is set on the line of an object that moved (its caption) moves with it;
                    // what stands on top of the other (of no height) is pushed, not carried.
                    const bool stacked = other.rect.bottom() <= rect.top() + SectionComposerTolerance
                                         || rect.bottom() <= other.rect.top() + SectionComposerTolerance;
                    if (other.shift > shift && !stacked && qAbs(other.rect.top() - rect.top()) < SameLine)
                        shift = other.shift;
                }
                if (shift > placed[i].shift + SectionComposerTolerance) {
                    placed[i].shift = shift;
                    moved = true;
                }
            }
        }
    };
    settle();

    // A text that gives way takes what the others left it down to the foot of the room, at
    // least one line, and pushes what stands below it only then.
    bool gaveWay = false;
    for (Placed &entry : placed) {
        if (!entry.yielding)
            continue;
        const double top = entry.rect.top() + entry.shift;
        const double oneLine = TextMeasure::height(QStringLiteral(" "), entry.font, entry.rect.width(), entry.flags);
        const double height = qMax(oneLine, designHeight + room.givingWay - top);
        if (room.fixedStock)
            shrinkTo(entry, height);
        else
            cutTo(entry, height);
        entry.yielding = false;
        gaveWay = true;
    }
    if (gaveWay)
        settle();

    double extra = 0.0;
    for (const Placed &entry : placed)
        extra = qMax(extra, entry.shift + entry.push());

    SectionBlock block;
    block.items.reserve(placed.size());
    block.height = designHeight + extra;
    for (Placed &entry : placed) {
        if (!entry.object) {
            SectionBlock series = std::move(entry.nested);
            for (PageItem &item : series.items)
                item.object = section.objectMark(item.object);
            block.append(series, entry.rect.top() + entry.shift);
            continue;
        }
        const auto &design = entry.object->design();
        QRectF rect = design.rect.translated(left, entry.shift);
        if (isTextual(design.kind)) {
            rect.setHeight(rect.height() + entry.grow);
            makeTextItem(block.items.emplace_back(), entry, rect, section.objectMark(entry.index));
        } else if (design.kind == Kind::Subreport) {
            block.append(entry.nested, rect.top());
        } else {
            double stretch = entry.grow;
            const bool reachesBottom = design.rect.bottom() >= designHeight - SectionComposerTolerance;
            if (reachesBottom && extra > entry.shift) {
                if (design.rect.height() <= SectionComposerTolerance)
                    rect.translate(0, extra - entry.shift);
                else
                    stretch = qMax(stretch, extra - entry.shift);
            }
            if (design.kind == Kind::Line && design.rect.width() <= SectionComposerTolerance)
                for (const Placed &box : placed)
                    if (isShape(box, Kind::Box) && box.grow > 0 && qAbs(box.rect.bottom() - design.rect.bottom()) < 0.3
                        && standsWithin(design.rect, box.rect))
                        stretch = qMax(stretch, box.shift + box.grow - entry.shift);
            if (design.kind != Kind::Picture)
                rect.setBottom(rect.bottom() + stretch);
            makeShapeItem(block.items.emplace_back(), design, rect, section.objectMark(entry.index));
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
