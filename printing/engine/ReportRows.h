#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// The rows a report prints (its table "ado"): the columns in the order the query
// returned them and every row, kept by the report so that a preview can lay it out
// again after the shared connection has been closed.
class ReportRows {
public:
    ReportRows() = default;
    ReportRows(QStringList columns, QList<QVariantList> rows);
    // Reads every row of an executed query.
    static ReportRows fromQuery(QSqlQuery &query);

    const QStringList &columns() const { return columns_; }
    int rowCount() const { return int(rows_.size()); }
    const QVariantList &row(int index) const { return rows_[index]; }

    // The column of that name without regard to case; of two columns with one name the
    // first counts. -1 when there is none.
    int columnIndex(const QString &name) const;
    QVariant value(int row, int column) const;

private:
    QStringList columns_;
    QList<QVariantList> rows_;
};
