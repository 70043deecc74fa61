#pragma once

#include <QString>
#include <QStringList>

// One "&"-separated part of a query, split at every "=": the first piece is the
// pair's name, the second its value, later pieces are dropped. A part without "="
// has a name and no value; an empty part has neither.
class QueryPair {
public:
    explicit QueryPair(const QString &part);

    bool hasName() const { return !pieces_.isEmpty(); }
    bool hasValue() const { return pieces_.size() > 1; }
    // Both raise a Failure when the piece is not there.
    QString name() const;
    QString value() const;

private:
    QStringList pieces_;
};
