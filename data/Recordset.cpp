/*
 * Runs a query and copies its whole result into memory, then lets callers walk the rows with a
 * cursor. The position runs from -1 (before the first row) to the row count (after the last), and
 * both ends are legal places to stand but not to read from. Everything except open() and close()
 * requires an open recordset, and misuse raises a Failure whose code tells a closed recordset, a
 * missing row and a missing field apart.
 */
#include "data/Recordset.h"

#include "data/DatabaseWait.h"
#include "text/Failure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void Recordset::open(const QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    // Closing first means that a failure further down leaves the recordset closed, not showing the
    // previous result.
    close();
    const DatabaseWait wait(database, QStringLiteral("the query"));
    if (!database.isOpen())
        // A request cut off at a wait's deadline says which wait ended, and after how long.
        throw Failure(DatabaseWait::requestCutOff() ? wait.failureOf(QSqlError())
                                                    : QStringLiteral("The database connection is closed"),
                      Closed);
    QSqlQuery query(database);
    // Rows are read once and copied, so the driver need not keep them for moving backwards.
    query.setForwardOnly(true);
    if (wait.ended() || !query.prepare(sql))
        throw Failure(wait.failureOf(query.lastError()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw Failure(wait.failureOf(query.lastError()));

    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    QVector<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        rows << row;
    }
    // The members are set only after the copy is complete, and open_ last.
    names_ = names;
    rows_ = rows;
    position_ = 0;
    open_ = true;
}

void Recordset::close()
{
    open_ = false;
    names_.clear();
    rows_.clear();
    position_ = 0;
}

void Recordset::requireOpen() const
{
    if (!open_)
        throw Failure(QStringLiteral("Operation is not allowed when the recordset is closed"), Closed);
}

int Recordset::recordCount() const
{
    requireOpen();
    return int(rows_.size());
}

bool Recordset::bof() const
{
    requireOpen();
    // An empty result is at both ends whatever the position, so every single step on it raises a
    // Failure.
    return rows_.isEmpty() || position_ < 0;
}

bool Recordset::eof() const
{
    requireOpen();
    return rows_.isEmpty() || position_ >= rows_.size();
}

void Recordset::moveFirst()
{
    requireOpen();
    position_ = 0;
}

void Recordset::moveNext()
{
    // With 3 rows, steps from 0 reach 1, 2 and then 3, where eof() holds; one more raises, while
    // movePrevious() from 3 returns to row 2.
    if (eof())
        throw Failure(QStringLiteral("MoveNext: the recordset is already after its last row"), NoCurrentRecord);
    ++position_;
}

void Recordset::movePrevious()
{
    if (bof())
        throw Failure(QStringLiteral("MovePrevious: the recordset is already before its first row"), NoCurrentRecord);
    --position_;
}

void Recordset::moveLast()
{
    requireOpen();
    // Gives -1 for an empty result, which bof() and eof() already cover.
    position_ = int(rows_.size()) - 1;
}

int Recordset::fieldCount() const
{
    requireOpen();
    return int(names_.size());
}

QString Recordset::fieldName(int index) const
{
    requireOpen();
    if (index < 0 || index >= names_.size())
        throw Failure(QStringLiteral("The recordset has no field %1").arg(index), NoSuchField);
    return names_[index];
}

// The reference points into rows_, so it must not be kept across open() or close().
const QVariantList &Recordset::currentRow() const
{
    if (bof() || eof())
        throw Failure(QStringLiteral("Either BOF or EOF is true: the recordset has no current row"), NoCurrentRecord);
    return rows_[position_];
}

QVariant Recordset::field(const QString &name) const
{
    requireOpen();
    // The first of equally named columns wins; later ones can be reached by index only. The name
    // is looked up before the row, so an unknown name raises NoSuchField even at the end.
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return currentRow()[i];
    }
    throw Failure(QStringLiteral("The recordset has no field %1").arg(name), NoSuchField);
}

QVariant Recordset::field(int index) const
{
    // Called only for its checks that the recordset is open and the index is in range.
    fieldName(index);
    return currentRow()[index];
}

DecimalAmount Recordset::amount(const QString &name) const
{
    return DecimalAmount::fromField(name, field(name));
}
