#pragma once

#include "printing/engine/DefinitionNode.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The columns a list declares once, in their order across the page ("columns": [{"name",
// "width", "gap", "x", "align"}, ...]): each stands its gap (the report's "gap", 2 mm unless
// it says otherwise) right of the one before, or at the "x" it pins. An object of any of its
// sections that names one ("column") takes its place across the page, its width and, where it
// gives none of its own, its alignment from it; one that names several ("columns") spans them.
// So widening a column is one value for its heading, its rows, its totals and the columns
// right of it. A column that gives "fill" (a share) in place of "width" takes the room the
// paper has between its margins that the others leave, so in a list that spans the page,
// widening another column is one value too: the filling column gives the room.
class ReportColumns {
public:
    struct Column {
        double x = 0.0;
        double width = 0.0;
        std::optional<Qt::Alignment> alignment;
    };

    static constexpr double DefaultGap = 2.0;

    // The "columns" of a report (or a subreport's "report"), placed with its "gap"; none when it
    // has no such key. bodyWidth: the width the paper has between its margins, which no column
    // may pass (an error naming the column); none for a subreport, which stands where its
    // object does.
    static ReportColumns read(const DefinitionNode &report, std::optional<double> bodyWidth = std::nullopt);
    // The column the object names; an error on the object when the report has none of that name.
    const Column &named(const DefinitionNode &object, const QString &name) const;
    // From the left of the leftmost column named to the right of the rightmost, with no
    // alignment of its own.
    Column spanned(const DefinitionNode &object, const QStringList &names) const;
    // The name of the first column that the place across the page falls in; empty where none.
    QString containing(double x) const;

private:
    QList<QPair<QString, Column>> columns_;
    QHash<QString, qsizetype> index_; // by name, lower-cased
};

// An object's or a column's "align".
std::optional<Qt::Alignment> readHorizontalAlignment(const DefinitionNode &node);
