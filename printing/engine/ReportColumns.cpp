#include "printing/engine/ReportColumns.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ColumnTolerance = 0.005;

} // namespace

std::optional<Qt::Alignment> readHorizontalAlignment(const DefinitionNode &node)
{
    if (!node.has("align"))
        return std::nullopt;
    return node.choice<Qt::Alignment>(
        "align", {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}, {"justify", Qt::AlignJustify}},
        Qt::AlignLeft);
}

ReportColumns ReportColumns::read(const DefinitionNode &report, std::optional<double> bodyWidth)
{
    ReportColumns read;
    const double reportGap = report.number("gap", DefaultGap);
    const QJsonArray columns = report.array("columns");
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns[i].isObject())
            report.fail(QStringLiteral("column %1 is not an object").arg(i + 1));
        const QString name = columns[i].toObject()["name"].toString();
        const DefinitionNode node(columns[i].toObject(),
                                  report.where() + (name.isEmpty() ? QStringLiteral(": column %1").arg(i + 1)
                                                                   : QStringLiteral(": column \"%1\"").arg(name)),
                                  {"name", "x", "gap", "width", "align"});
        node.requiredText("name");
        if (read.index_.contains(name.toLower()))
            node.fail(QStringLiteral("a second column of this name"));
        if (node.has("x") && node.has("gap"))
            node.fail(QStringLiteral("\"gap\" and \"x\" cannot both be given: a column with an \"x\" stands there"));
        const double gap = node.number("gap", i == 0 ? 0.0 : reportGap);
        // To the thousandth of a millimetre, as a definition writes it: sums of tenths drift.
        const double x = node.has("x") ? node.number("x", 0.0)
                                       : std::round((i == 0 ? gap : read.columns_.last().second.x + read.columns_.last().second.width + gap) * 1000.0) / 1000.0;
        const Column column{x, node.requiredNumber("width"), readHorizontalAlignment(node)};
        if (bodyWidth && column.x + column.width > *bodyWidth + ColumnTolerance)
            node.fail(QStringLiteral("the column ends %1 mm from the left margin, past the %2 mm the paper has between its margins")
                          .arg(column.x + column.width)
                          .arg(*bodyWidth));
        read.index_.insert(name.toLower(), read.columns_.size());
        read.columns_.append({name, column});
    }
    return read;
}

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
    for (const QString &name : names) {
        const Column &column = named(object, name);
        left = std::min(left, column.x);
        right = std::max(right, column.x + column.width);
    }
    return {left, right - left, std::nullopt};
}

QString ReportColumns::containing(double x) const
{
    for (const auto &[name, column] : columns_)
        if (x >= column.x - ColumnTolerance && x < column.x + column.width - ColumnTolerance)
            return name;
    return QString();
}
