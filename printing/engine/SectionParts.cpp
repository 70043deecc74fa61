#include "printing/engine/SectionParts.h"

#include "printing/engine/TextMeasure.h"

#include <optional>

namespace {

constexpr double SectionPartsTolerance = 0.01;

double textHeight(const PageItem &item, const QString &text)
{
    return TextMeasure::height(text, item.font, item.rect.width(), item.flags);
}

// Where a text that crosses the foot of the room is cut: the letters of the lines that end
// above it, and the height there.
struct LineCut {
    qsizetype item = 0;
    qsizetype length = 0;
    double at = 0.0;
};

LineCut lastLineAbove(const PageItem &item, qsizetype index, double room)
{
    LineCut cut{index, 0, item.rect.top()};
    qsizetype length = 0;
    for (const QString &line : TextMeasure::layout(item.text, item.font, item.rect.width(), item.flags)->lineTexts()) {
        length += line.size();
        const double bottom = item.rect.top() + textHeight(item, item.text.left(length).trimmed());
        if (bottom > room + SectionPartsTolerance)
            break;
        cut.length = length;
        cut.at = bottom;
    }
    return cut;
}

// Splits the block where the room ends, above the first line of a text that does not end
// within it: this keeps what stands above, the result is the rest, moved up to begin at 0.
// None when nothing fits above.
std::optional<SectionBlock> splitBetweenLines(SectionBlock &block, double room)
{
    QList<LineCut> cuts;
    double origin = room;
    for (qsizetype i = 0; i < block.items.size(); ++i) {
        const PageItem &item = block.items.at(i);
        const double top = item.rect.top();
        if (top >= room - SectionPartsTolerance)
            continue;
        if (item.kind == PageItem::Kind::Text) {
            if (top + textHeight(item, item.text) > room + SectionPartsTolerance) {
                cuts << lastLineAbove(item, i, room);
                origin = qMin(origin, cuts.last().at);
            }
        } else if (item.kind == PageItem::Kind::Picture && item.rect.bottom() > room + SectionPartsTolerance) {
            origin = qMin(origin, top);
        }
    }
    if (origin <= SectionPartsTolerance)
        return std::nullopt;
    SectionBlock rest;
    rest.height = block.height - origin;
    QList<PageItem> kept;
    for (qsizetype i = 0; i < block.items.size(); ++i) {
        const PageItem &item = block.items.at(i);
        const auto cut = std::find_if(cuts.begin(), cuts.end(), [&](const LineCut &c) { return c.item == i; });
        if (cut != cuts.end()) {
            if (cut->length > 0) {
                PageItem upper = item;
                upper.text = item.text.left(cut->length).trimmed();
                upper.rect.setBottom(cut->at);
                kept << upper;
            }
            PageItem lower = item;
            lower.text = item.text.mid(cut->length).trimmed();
            const double bottom = qMax(item.rect.bottom(), item.rect.top() + textHeight(item, item.text));
            lower.rect.setTop(cut->at - origin);
            lower.rect.setBottom(bottom - origin);
            rest.items << lower;
        } else if (item.rect.top() >= origin - SectionPartsTolerance) {
            PageItem moved = item;
            moved.rect.translate(0, -origin);
            rest.items << moved;
        } else if ((item.kind == PageItem::Kind::Line || item.kind == PageItem::Kind::Box)
                   && item.rect.bottom() > origin + SectionPartsTolerance) {
            const auto [upper, lower] = SectionBlock::cutAcross(item, origin);
            kept << upper;
            rest.items << lower;
        } else {
            kept << item;
        }
    }
    for (double point : block.breakPoints)
        if (point > origin)
            rest.breakPoints << point - origin;
    block.breakPoints.removeIf([&](double point) { return point >= origin; });
    block.items = kept;
    block.height = origin;
    return rest;
}

// The foot of what the block prints: its texts' words and its pictures. A box or a rule only
// frames them, and the blank room under the last of them holds nothing.
double printedFoot(const SectionBlock &block)
{
    double foot = 0.0;
    for (const PageItem &item : block.items) {
        if (item.kind == PageItem::Kind::Picture)
            foot = qMax(foot, item.rect.bottom());
        else if (item.kind == PageItem::Kind::Text && item.placeholder != PageItem::Placeholder::None)
            foot = qMax(foot, item.rect.bottom());
        else if (item.kind == PageItem::Kind::Text && !item.text.trimmed().isEmpty())
            foot = qMax(foot, item.rect.top() + qMin(item.rect.height(), textHeight(item, item.text)));
    }
    return foot;
}

// The block ended where the room ends, all it prints being above: a box or a rule that
// reaches over is cut across there, what stood below is dropped.
void endAt(SectionBlock &block, double room)
{
    QList<PageItem> kept;
    for (const PageItem &item : std::as_const(block.items)) {
        if (item.rect.top() >= room - SectionPartsTolerance)
            continue;
        PageItem upper = item;
        if (item.kind == PageItem::Kind::Line || item.kind == PageItem::Kind::Box)
            upper.rect.setBottom(qMin(item.rect.bottom(), room));
        kept << upper;
    }
    block.items = kept;
    block.breakPoints.removeIf([&](double point) { return point >= room; });
    block.height = room;
}

} // namespace

QList<SectionBlock> SectionParts::split(SectionBlock block, double first, double later)
{
    QList<SectionBlock> parts;
    double room = first;
    while (block.height > room + SectionPartsTolerance) {
        // A part goes on only with something to print of its own.
        if (printedFoot(block) <= room + SectionPartsTolerance) {
            endAt(block, room);
            break;
        }
        std::optional<SectionBlock> rest = splitBetweenLines(block, room);
        if (!rest)
            break;
        parts << block;
        block = std::move(*rest);
        room = later;
    }
    parts << block;
    return parts;
}

void SectionParts::number(SectionBlock &block, qsizetype part, qsizetype parts)
{
    for (PageItem &item : block.items) {
        if (item.placeholder != PageItem::Placeholder::PartNumber)
            continue;
        item.text = parts > 1 ? QStringLiteral("%1/%2").arg(part).arg(parts) : QString();
        item.placeholder = PageItem::Placeholder::None;
    }
}
