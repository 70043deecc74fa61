#pragma once

#include "text/DecimalAmount.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

// The rows of one query, all read when it opens, to be walked in both directions:
// the static, read-only recordset the document code reads. Fields are found by name
// without regard to case (the first of equal names wins); a NULL reads as a null
// QVariant. A recordset whose query failed stays closed, and reading it fails.
class Recordset {
public:
    // The error numbers callers show with a failure's description.
    static constexpr int NoCurrentRecord = 3021;
    static constexpr int NoSuchField = 3265;
    static constexpr int Closed = 3704;

    // Runs sql on database with values bound to its "?" markers in order and reads
    // every row. Whatever the recordset held before is gone first, so after a failure
    // it is closed.
    void open(const QSqlDatabase &database, const QString &sql, const QVariantList &values = {});
    void close();
    bool isOpen() const { return open_; }

    int recordCount() const;
    // Before the first row / after the last one; both at once when there is no row.
    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();

    int fieldCount() const;
    QString fieldName(int index) const;
    // The current row's value.
    QVariant field(const QString &name) const;
    QVariant field(int index) const;
    // The current row's value as an amount (DecimalAmount::fromField): NULL counts 0,
    // a value that is no number fails.
    DecimalAmount amount(const QString &name) const;

private:
    void requireOpen() const;
    const QVariantList &currentRow() const;

    bool open_ = false;
    QStringList names_;
    QVector<QVariantList> rows_;
    int position_ = 0;
};
