#include "printing/engine/ReportRows.h"

#include "printing/engine/RowSpool.h"
#include "printing/engine/VariantState.h"
#include "text/DecimalAmount.h"
#include "text/Failure.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A numeric column read at high precision comes as the database's decimal text; it is
// kept as that exact amount without the trailing zeros of the column's scale, so that
// "9000000000.00" prints to the cent and, without a pattern, as "9000000000".
void keepExact(QVariant &value)
{
    if (VariantState::isNull(value) || VariantState::typeId(value) != QMetaType::QString)
        return;
    if (const std::optional<QString> amount = DecimalAmount::plainTextOf(VariantState::held<QString>(value)))
        value = *amount;
}

} // namespace

ReportRows::ReportRows(QStringList columns, QList<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows))
{
}

ReportRows ReportRows::fromQuery(QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    QStringList columns;
    QList<bool> numberColumns;
    for (int i = 0; i < record.count(); ++i) {
        columns << record.fieldName(i);
        numberColumns << (record.field(i).metaType().id() == QMetaType::Double);
    }
    ReportRows read(columns, {});
    std::shared_ptr<RowSpool> spool;
    const int columnCount = int(columns.size());
    const auto valueAt = [&](int i) {
        QVariant value = query.value(i);
        if (numberColumns[i])
            keepExact(value);
        return value;
    };
    bool spoolTried = false;
    while (query.next()) {
        if (read.rows_.size() == RowsInMemory && !spoolTried) {
            spoolTried = true;
            spool = std::make_shared<RowSpool>();
            // Without a file the rows stay in memory.
            if (!spool->isOpen())
                spool.reset();
        }
        if (spool) {
            // Written as it is read, without a list of the row's values.
            spool->append(columnCount, valueAt);
            continue;
        }
        QVariantList row;
        row.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i)
            row << valueAt(i);
        read.rows_ << std::move(row);
    }
    if (spool) {
        if (!spool->finish())
            throw Failure(QStringLiteral("the report's rows could not be kept in a temporary file"));
        read.spool_ = std::move(spool);
    }
    return read;
}

int ReportRows::rowCount() const
{
    return int(rows_.size()) + (spool_ ? spool_->rowCount() : 0);
}

QVariantList ReportRows::row(int index) const
{
    if (index < 0 || index >= rowCount())
        return QVariantList();
    return index < rows_.size() ? rows_[index] : spool_->row(index - int(rows_.size()));
}

int ReportRows::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ReportRows::value(int row, int column) const
{
    if (row >= 0 && row < rows_.size()) {
        const QVariantList &values = rows_[row];
        return column < 0 || column >= values.size() ? QVariant() : values[column];
    }
    const int spooled = row - int(rows_.size());
    if (!spool_ || row < 0 || spooled >= spool_->rowCount())
        return QVariant();
    return spool_->value(spooled, column);
}
