#pragma once

#include <QString>
#include <QVariant>

// What a field shows: a column of the report's table, written "{ado.<column>}" (table
// and column without regard to case), or the null-replacing formula the documents use,
// "if isnull({ado.<column>}) then <text or number> else {ado.<column>}", or a number
// constant ("0", "-1250000.75") that the field shows, exactly as written, on every row.
class FieldSource {
public:
    // Throws Failure for any other text, quoting it.
    static FieldSource parse(const QString &text);

    const QString &column() const { return column_; }
    // The column shown when the tested one is not NULL.
    const QString &elseColumn() const { return elseColumn_; }
    bool replacesNull() const { return replacesNull_; }
    const QVariant &nullReplacement() const { return nullReplacement_; }
    // The constant's plain decimal text ("1250000.75"); invalid for a column source.
    const QVariant &constant() const { return constant_; }

private:
    QString column_;
    QString elseColumn_;
    bool replacesNull_ = false;
    QVariant nullReplacement_;
    QVariant constant_;
};
