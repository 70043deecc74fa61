#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSqlQuery;
class RowSpool;

// The rows a report prints (its table "ado"): the columns in the order the query
// returned them and every row, kept by the report so that a preview can lay it out
// again after the shared connection has been closed. The rows of a query of many rows
// beyond its first RowsInMemory are kept in a temporary file, so that a long report does
// not take its rows' worth of memory.
class ReportRows {
public:
    ReportRows() = default;
    ReportRows(QStringList columns, QList<QVariantList> rows);
    // Reads every row of an executed query.
    static ReportRows fromQuery(QSqlQuery &query);

    const QStringList &columns() const { return columns_; }
    int rowCount() const;
    QVariantList row(int index) const;

    // The column of that name without regard to case; of two columns with one name the
    // first counts. -1 when there is none.
    int columnIndex(const QString &name) const;
    QVariant value(int row, int column) const;

    // Rows a query reads beyond this number go to a temporary file.
    static constexpr int RowsInMemory = 1024;

private:
    QStringList columns_;
    // The first rows; where there are more, the rows after them in the spool.
    QList<QVariantList> rows_;
    std::shared_ptr<const RowSpool> spool_;
};
