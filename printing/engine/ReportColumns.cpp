#include "printing/engine/ReportColumns.h"

#include <QJsonArray>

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
    const QJsonArray columns = report.array("columns");
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns[i].isObject())
            report.fail(QStringLiteral("column %1 is not an object").arg(i + 1));
        const QString name = columns[i].toObject()["name"].toString();
        const DefinitionNode node(columns[i].toObject(),
                                  report.where() + (name.isEmpty() ? QStringLiteral(": column %1").arg(i + 1)
                                                                   : QStringLiteral(": column \"%1\"").arg(name)),
                                  {"name", "x", "width", "align"});
        node.requiredText("name");
        if (read.columns_.contains(name.toLower()))
            node.fail(QStringLiteral("a second column of this name"));
        const Column column{node.requiredNumber("x"), node.requiredNumber("width"), readHorizontalAlignment(node)};
        if (bodyWidth && column.x + column.width > *bodyWidth + 0.005)
            node.fail(QStringLiteral("the column ends %1 mm from the left margin, past the %2 mm the paper has between its margins")
                          .arg(column.x + column.width)
                          .arg(*bodyWidth));
        read.columns_.insert(name.toLower(), column);
    }
    return read;
}

const ReportColumns::Column &ReportColumns::named(const DefinitionNode &object, const QString &name) const
{
    const auto column = columns_.constFind(name.toLower());
    if (column == columns_.constEnd())
        object.fail(QStringLiteral("no column \"%1\" among the report's \"columns\"").arg(name));
    return *column;
}
