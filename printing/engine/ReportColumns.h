#pragma once

#include "printing/engine/DefinitionNode.h"

#include <QHash>
#include <QString>

#include <optional>

// The columns a list declares once ("columns": [{"name", "x", "width", "align"}, ...]): an
// object of any of its sections that names one ("column") takes its place across the page,
// its width and, where it gives none of its own, its alignment from it, so widening a column
// is one edit for its heading, its rows and its totals.
class ReportColumns {
public:
    struct Column {
        double x = 0.0;
        double width = 0.0;
        std::optional<Qt::Alignment> alignment;
    };

    // The "columns" of a report (or a subreport's "report"); none when it has no such key.
    // bodyWidth: the width the paper has between its margins, which no column may pass (an
    // error naming the column); none for a subreport, which stands where its object does.
    static ReportColumns read(const DefinitionNode &report, std::optional<double> bodyWidth = std::nullopt);
    // The column the object names; an error on the object when the report has none of that name.
    const Column &named(const DefinitionNode &object, const QString &name) const;

private:
    QHash<QString, Column> columns_; // by name, lower-cased
};

// An object's or a column's "align".
std::optional<Qt::Alignment> readHorizontalAlignment(const DefinitionNode &node);
