/*
 * Turns the "columns" of a definition into places across the page, in millimetres from the left
 * margin, and answers lookups by name or by position. Reading checks each declaration first, then
 * places the columns from left to right; where some of them fill, it places them a second time
 * once the room left is known. Lookups ignore letter case through an index of lower-cased names
 * that points into the ordered list. Errors are raised on the node of the column or object
 * concerned, so the message names it.
 */
#include "printing/engine/ReportColumns.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

// Slack, in millimetres, for comparing sums of widths and gaps, which binary fractions seldom hold
// exactly.
constexpr double ColumnTolerance = 0.005;

} // namespace

std::optional<Qt::Alignment> readHorizontalAlignment(const DefinitionNode &node)
{
    // Kept apart from "left", so that a caller can tell an alignment left out from one that was
    // chosen.
    if (!node.has("align"))
        return std::nullopt;
    return node.choice<Qt::Alignment>(
        "align", {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}, {"justify", Qt::AlignJustify}},
        Qt::AlignLeft);
}

ReportColumns ReportColumns::read(const DefinitionNode &report, std::optional<double> bodyWidth)
{
    struct Declared {
        QString name;
        DefinitionNode node;
        double gap;
        double width; // a filling column's share of the room left, until it is placed
        bool fills;
        double minWidth; // what a filling column needs of the room left
    };
    QList<Declared> declared;
    const double reportGap = report.number("gap", DefaultGap);
    const QJsonArray columns = report.array("columns");
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns[i].isObject())
            report.fail(QStringLiteral("column %1 is not an object").arg(i + 1));
        // Read before the node is made so that its errors can name the column, or give its number
        // counted from 1 when it has no name.
        const QString name = columns[i].toObject()["name"].toString();
        const DefinitionNode node(columns[i].toObject(),
                                  report.where() + (name.isEmpty() ? QStringLiteral(": column %1").arg(i + 1)
                                                                   : QStringLiteral(": column \"%1\"").arg(name)),
                                  {"name", "x", "gap", "width", "fill", "minWidth", "align"});
        node.requiredText("name");
        // The index holds one entry for a lower-cased name, so a second "Nama" beside "nama" would
        // hide the first from lookups.
        if (std::any_of(declared.cbegin(), declared.cend(), [&](const Declared &d) { return d.name.compare(name, Qt::CaseInsensitive) == 0; }))
            node.fail(QStringLiteral("a second column of this name"));
        if (node.has("x") && node.has("gap"))
            node.fail(QStringLiteral("\"gap\" and \"x\" cannot both be given: a column with an \"x\" stands there"));
        const bool fills = node.has("fill");
        if (fills && node.has("width"))
            node.fail(QStringLiteral("\"width\" and \"fill\" cannot both be given: a filling column takes the room the others leave"));
        // The fill computation below reads *bodyWidth without asking again, and relies on this
        // check.
        if (fills && !bodyWidth)
            node.fail(QStringLiteral("only a definition's own columns fill: a subreport's columns give their widths"));
        const double width = fills ? node.requiredNumber("fill") : node.requiredNumber("width");
        // With each share above 0, the sum of shares is above 0 exactly when some column fills,
        // which the search for the first filling column counts on.
        if (fills && width <= 0)
            node.fail(QStringLiteral("\"fill\" is a share of the room left, more than 0"));
        if (!fills && node.has("minWidth"))
            node.fail(QStringLiteral("only a filling column has a \"minWidth\": a column of a \"width\" keeps it"));
        // The first column stands at the left margin unless it gives a gap or an "x" of its own;
        // the report's gap applies from the second on.
        declared.append({name, node, node.number("gap", i == 0 ? 0.0 : reportGap), width, fills, node.number("minWidth", 0.0)});
    }
    // Each place follows from the column before it, so a changed width moves the columns to its
    // right up to the next one with an "x", which stays put and starts the chain anew.
    const auto place = [&](const auto &widthOf) {
        ReportColumns placed;
        for (const Declared &d : declared) {
            const auto &before = placed.columns_;
            // To the thousandth of a millimetre, as a definition writes it: sums of tenths drift.
            const double x = d.node.has("x") ? d.node.number("x", 0.0)
                                             : std::round((before.isEmpty() ? d.gap : before.last().second.x + before.last().second.width + d.gap) * 1000.0) / 1000.0;
            // The size before the append is the position the column is about to take.
            placed.index_.insert(d.name.toLower(), placed.columns_.size());
            placed.columns_.append({d.name, {x, widthOf(d), readHorizontalAlignment(d.node)}});
        }
        return placed;
    };
    // Filling columns count as 0 wide here, but their gaps are kept, so what is left over is room
    // for widths alone.
    ReportColumns read = place([](const Declared &d) { return d.fills ? 0.0 : d.width; });
    double shares = 0.0;
    for (const Declared &d : declared)
        shares += d.fills ? d.width : 0.0;
    if (shares > 0) {
        // The filling columns share what the paper has between its margins right of the column
        // that ends last, so the list ends at the right margin whatever its other columns' widths.
        double end = 0.0;
        // The furthest right edge, not the last column's: an "x" may put a later column left of an
        // earlier one.
        for (const auto &[name, column] : read.columns_)
            end = std::max(end, column.x + column.width);
        const double room = *bodyWidth - end;
        const Declared &first = *std::find_if(declared.cbegin(), declared.cend(), [](const Declared &d) { return d.fills; });
        if (room <= ColumnTolerance)
            first.node.fail(QStringLiteral("nothing left to fill: the other columns end %1 mm from the left margin, of the %2 mm the paper has between its margins")
                                .arg(end)
                                .arg(*bodyWidth));
        // Rounded down, so the shares together never pass the room. With 190 mm, gaps of 2 and
        // columns of width 30, fill 1, width 40, fill 3, the first pass ends at 76; the 114 left
        // give 28.5 and 85.5, and the last column ends at 190.
        read = place([&](const Declared &d) { return d.fills ? std::floor(room * d.width / shares * 1000.0) / 1000.0 : d.width; });
        // A filling column is sized for what it must hold (the longest names on two lines):
        // widening another column may take its room only down to that.
        for (qsizetype i = 0; i < declared.size(); ++i) {
            const double width = read.columns_.at(i).second.width;
            if (declared.at(i).fills && width < declared.at(i).minWidth - ColumnTolerance)
                declared.at(i).node.fail(QStringLiteral("the other columns leave this filling column %1 mm, less than its \"minWidth\" of %2 mm")
                                             .arg(width)
                                             .arg(declared.at(i).minWidth));
        }
    }
    // Checked on the final places, which are in the order of the declarations, so one index serves
    // both lists.
    for (qsizetype i = 0; i < declared.size(); ++i) {
        const Column &column = read.columns_.at(i).second;
        if (bodyWidth && column.x + column.width > *bodyWidth + ColumnTolerance)
            declared.at(i).node.fail(QStringLiteral("the column ends %1 mm from the left margin, past the %2 mm the paper has between its margins")
                                         .arg(column.x + column.width)
                                         .arg(*bodyWidth));
    }
    return read;
}

// The reference points into this object's own list and lasts no longer than it. The code relies on
// fail not returning, since the entry is read right after it.
const ReportColumns::Column &ReportColumns::named(const DefinitionNode &object, const QString &name) const
{
    const auto found = index_.constFind(name.toLower());
    if (found == index_.constEnd())
        object.fail(QStringLiteral("no column \"%1\" among the report's \"columns\"").arg(name));
    return columns_[*found].second;
}

ReportColumns::Column ReportColumns::spanned(const DefinitionNode &object, const QStringList &names) const
{
    if (names.isEmpty())
        object.fail(QStringLiteral("\"columns\" names no column"));
    double left = named(object, names.first()).x;
    double right = left;
    // The names may come in any order, and columns and gaps between the outer two are covered as
    // well: one at 0 of width 30 and one at 62.5 of width 40 span 0 to 102.5.
    for (const QString &name : names) {
        const Column &column = named(object, name);
        left = std::min(left, column.x);
        right = std::max(right, column.x + column.width);
    }
    return {left, right - left, std::nullopt};
}

QString ReportColumns::containing(double x) const
{
    // Both edges are shifted left by the tolerance, so a place a hair short of a column's start
    // counts as in it: a column at 32 of width 10 takes 31.995 up to, but not including, 41.995. A
    // place in a gap finds none.
    for (const auto &[name, column] : columns_)
        if (x >= column.x - ColumnTolerance && x < column.x + column.width - ColumnTolerance)
            return name;
    return QString();
}
