#include "printing/engine/LineBreaker.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>

namespace {

// A width no line reaches: a word wider than its box that stands whole past it.
constexpr double Unbounded = double(0x01000000);

// The blanks inside the groups that move whole: a group in parentheses of up to 30 characters,
// and a number with its unit; only where the group fits the line's width.
QList<bool> joiningBlanks(const QString &text, double width, const QFontMetricsF &metrics)
{
    static const QRegularExpression groups(
        QStringLiteral(R"(\([^()\n\x{2028}]{1,28}\)|(?<![\w.,])\d+(?:[.,]\d+)? +(?:mg|mcg|µg|g|gr|kg|ml|cc|l|iu|unit|meq|mmol|%|)"
                       R"(tetes|tablet|tab|kapsul|kaps|kaplet|sachet|ampul|vial|botol|tube|pcs|kkal|kcal)(?!\w))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<bool> joins;
    auto found = groups.globalMatch(text);
    while (found.hasNext()) {
        const auto match = found.next();
        const QString group = match.captured();
        if (!group.contains(u' ') || metrics.horizontalAdvance(group) > width)
            continue;
        if (joins.isEmpty())
            joins.resize(text.size(), false);
        for (qsizetype at = match.capturedStart(); at < match.capturedEnd(); ++at)
            joins[at] = text[at] == u' ';
    }
    return joins;
}

// Lays a line out with the layout in another wrap mode, and sets the layout's back.
template <typename LayOut>
void inWrapMode(QTextLayout &layout, QTextOption::WrapMode mode, LayOut layOut)
{
    QTextOption option = layout.textOption();
    const QTextOption::WrapMode own = option.wrapMode();
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layOut();
    option.setWrapMode(own);
    layout.setTextOption(option);
}

} // namespace

LineBreaker::LineBreaker(QTextLayout &layout, double width, bool anywhere, const QFontMetricsF &metrics,
                         bool keepGroups)
    : layout_(layout), width_(width), anywhere_(anywhere), slack_(std::abs(metrics.minRightBearing()) + 1.0)
{
    if (keepGroups)
        joins_ = joiningBlanks(layout.text(), width, metrics);
}

bool LineBreaker::endsAtBreak(const QString &text, int end) const
{
    return end >= text.size() || breaksAfter(text, end - 1) || text[end - 1] == QChar::LineSeparator;
}

void LineBreaker::fill(QTextLine &line) const
{
    line.setLineWidth(width_);
    const QString text = layout_.text();
    const int from = line.textStart();
    const int end = from + line.textLength();
    if (end == from || endsAtBreak(text, end))
        return;
    // Qt ended the line inside a word, at its punctuation or (wrapping anywhere) at a character,
    // or inside a group kept whole.
    int wordStart = end;
    while (wordStart > from && !breaksAfter(text, wordStart - 1))
        --wordStart;
    int firstLetter = from;
    while (firstLetter < wordStart && isBlank(text[firstLetter]))
        ++firstLetter;
    if (firstLetter < wordStart) {
        // The words before it fitted.
        if (!layTo(line, wordStart, width_ + slack_))
            layPastTheBox(line, wordStart);
        return;
    }
    // The word begins the line: it takes the line with the blanks after it.
    int wordEnd = end;
    while (wordEnd < text.size() && !breaksAfter(text, wordEnd) && text[wordEnd] != QChar::LineSeparator)
        ++wordEnd;
    while (wordEnd < text.size() && isBlank(text[wordEnd]))
        ++wordEnd;
    if (wordEnd < text.size() && text[wordEnd] == QChar::LineSeparator)
        ++wordEnd;
    if (layTo(line, wordEnd, width_ + slack_))
        return;
    if (anywhere_)
        inWrapMode(layout_, QTextOption::WrapAnywhere, [&] { line.setLineWidth(width_); });
    else
        layPastTheBox(line, wordEnd);
}

void LineBreaker::layPastTheBox(QTextLine &line, int end) const
{
    // Then as wide as it is: a justified line would spread its letters over the width it has.
    if (layTo(line, end, Unbounded))
        layTo(line, end, line.naturalTextWidth() + slack_);
}

bool LineBreaker::layTo(QTextLine &line, int end, double width) const
{
    const int from = line.textStart();
    int reached = from;
    const auto reach = [&](int columns) {
        line.setNumColumns(columns, width);
        return reached = line.textStart() + line.textLength();
    };
    // Wrapping anywhere, the line ends after as many columns as it is given, or where the width
    // ends it. A column is a cluster of glyphs: a ligature or a letter with its marks is one
    // for several characters, a tab several, so the count of characters is a first guess.
    inWrapMode(layout_, QTextOption::WrapAnywhere, [&] {
        int columns = end - from;
        reach(columns);
        while (reached > end && columns > 1)
            reach(--columns);
        if (reached >= end)
            return;
        int fewer = columns, more = columns + 8 * (end - reached) + 8;
        if (reach(more) < end)
            return; // the width ends it
        while (fewer + 1 < more) {
            const int middle = (fewer + more) / 2;
            (reach(middle) < end ? fewer : more) = middle;
        }
        reach(more);
    });
    return reached == end;
}
