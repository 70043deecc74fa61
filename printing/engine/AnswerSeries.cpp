/*
 * Maps names made of a prefix and a number to text objects and prints them as a table of rows. A
 * name is first parsed to its number and checked against the ranges and exclusions, so the same
 * number reaches the same object whatever the case of the prefix. Objects and labels are kept in
 * two ordered maps under that number. compose merges both into one ascending set of rows and
 * creates no objects, so texts and labels have to be set before it runs.
 */
#include "printing/engine/AnswerSeries.h"

#include "printing/engine/TextMeasure.h"

#include <set>

namespace {

constexpr int TextFlags = int(Qt::AlignLeft | Qt::AlignTop) | LaidText::WordsOrAnywhere;
constexpr double RowGap = 0.8;

PageItem answerSeriesTextItem(const QString &text, const QFont &font, const QRectF &rect, const QString &object)
{
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.object = object;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.flags = TextFlags;
    return item;
}

} // namespace

AnswerSeries::AnswerSeries(Design design, const ReportCursor &cursor, QString owner)
    : design_(std::move(design)), cursor_(cursor), owner_(std::move(owner))
{
}

AnswerSeries::~AnswerSeries() = default;

std::optional<qint64> AnswerSeries::numberOf(const QString &name) const
{
    if (!name.startsWith(design_.prefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QString digits = name.mid(design_.prefix.size());
    // Eighteen digits always fit a qint64, so toLongLong below cannot overflow. Refusing a leading
    // zero gives each number one spelling: "07" is not another name for 7, and 0 itself is no
    // number of a series.
    if (digits.isEmpty() || digits.size() > 18 || digits.startsWith(u'0'))
        return std::nullopt;
    // Compared with ASCII digits on purpose: QChar::isDigit would also accept the digits of other
    // scripts.
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return digits.toLongLong();
}

bool AnswerSeries::isKey(qint64 number) const
{
    // Exclusions come first, so an excluded number stays out even when a range covers it or when
    // no ranges are given.
    if (design_.excluded.contains(number))
        return false;
    if (design_.ranges.isEmpty())
        return true;
    for (const Range &range : design_.ranges)
        if (number >= range.from && (!range.to || number <= *range.to))
            return true;
    return false;
}

QString AnswerSeries::nameOf(qint64 key) const
{
    return design_.prefix + QString::number(key);
}

DesignObject *AnswerSeries::object(const QString &name)
{
    const auto number = numberOf(name);
    if (!number)
        return nullptr;
    // A number ending in 1 may be the mark of the key before that digit: 121 is the mark of 12 if
    // 12 is a key. The test for 10 or more keeps 1 from being read as the mark of key 0.
    const bool markOfKey = *number % 10 == 1 && *number >= 10 && isKey(*number / 10);
    if (!isKey(*number) && !markOfKey)
        return nullptr;
    // operator[] adds an empty slot for a new number, which is filled at once below; later calls
    // find the same object, so pointers handed out stay valid as long as the series lives.
    auto &slot = objects_[*number];
    if (!slot) {
        DesignObject::Design design;
        design.kind = DesignObject::Kind::Text;
        design.name = nameOf(*number);
        design.font = design_.font;
        design.wrap = true;
        design.canGrow = true;
        slot = std::make_unique<DesignObject>(design, cursor_, owner_);
    }
    return slot.get();
}

bool AnswerSeries::setLabel(const QString &name, const QString &label)
{
    const auto number = numberOf(name);
    if (!number || !isKey(*number))
        return false;
    // Labelling makes no object, yet the label alone is enough for compose to print the row, with
    // an empty answer.
    labels_[*number] = label;
    return true;
}

const DesignObject *AnswerSeries::written(qint64 number) const
{
    // Looks up with find, not operator[], because composing must not add entries for numbers
    // nobody asked for.
    const auto found = objects_.find(number);
    return found == objects_.end() ? nullptr : found->second.get();
}

SectionBlock AnswerSeries::compose(double left) const
{
    // A row for every labelled key and every object written with a text, a mark in the row
    // of its key.
    std::set<qint64> rows;
    for (const auto &[key, label] : labels_)
        rows.insert(key);
    for (const auto &[number, object] : objects_) {
        if (object->displayText().isEmpty())
            continue;
        const bool markOfKey = number % 10 == 1 && number >= 10 && isKey(number / 10);
        // A number can be both a key and a mark. With keys 1 to 20, a text in 11 goes to row 1 if
        // key 1 has a label, else it gets row 11 of its own. If 11 is no key, it can just be the
        // mark of 1, so row 1 is printed even without a label.
        if (markOfKey && (labels_.count(number / 10) || !isKey(number)))
            rows.insert(number / 10);
        else
            rows.insert(number);
    }

    const QRectF area = design_.rect;
    const double answerLeft = area.x() + design_.labelWidth + design_.markWidth;
    // Keeps the width positive when the label and mark columns use up the whole area, since the
    // answer is measured and wrapped to it.
    const double answerWidth = qMax(1.0, area.width() - design_.labelWidth - design_.markWidth);
    const double lineHeight = TextMeasure::height(QStringLiteral("X"), design_.font, area.width(), TextFlags);
    SectionBlock block;
    double y = 0.0;
    for (const qint64 key : rows) {
        const auto label = labels_.find(key);
        const QString labelText = label == labels_.end() ? QString() : label->second;
        const DesignObject *answer = written(key);
        const DesignObject *mark = written(key * 10 + 1);
        const QString answerText = answer ? answer->displayText() : QString();
        const QString markText = mark ? mark->displayText() : QString();
        // A row is at least one line high, so a row with empty texts still takes its place; a
        // wrapped label or answer makes it taller.
        double height = lineHeight;
        height = qMax(height, TextMeasure::height(labelText, design_.font, design_.labelWidth, TextFlags));
        height = qMax(height, TextMeasure::height(answerText, design_.font, answerWidth, TextFlags));
        const QRectF labelBox(left + area.x(), y, design_.labelWidth, height);
        block.items << answerSeriesTextItem(labelText, design_.font, labelBox, nameOf(key));
        if (!markText.isEmpty())
            block.items << answerSeriesTextItem(markText, design_.font,
                                                QRectF(labelBox.right(), y, design_.markWidth, height), nameOf(key * 10 + 1));
        block.items << answerSeriesTextItem(answerText, design_.font, QRectF(left + answerLeft, y, answerWidth, height),
                                            nameOf(key));
        y += height + RowGap;
        block.breakPoints << y;
    }
    // The last row's break point equals the block's height and would split off nothing. Two rows 5
    // high give 5.8 and 11.6; 5.8 stays as the break and 11.6 is the height.
    if (!block.breakPoints.isEmpty())
        block.breakPoints.removeLast();
    block.height = y;
    return block;
}
