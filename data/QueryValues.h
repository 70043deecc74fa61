#pragma once

#include "data/QueryPair.h"

#include <QList>
#include <QString>

// The decoded query of an endpoint request, split at every "&" with empty parts kept.
// Only the name of pair 0 (the key) is read; every value is known by its position
// alone, the key's own value being value 0.
class QueryValues {
public:
    explicit QueryValues(const QString &queryText);

    // The name of pair 0; raises a Failure when the query begins with "&".
    QString key() const;
    // The value of pair n; raises a Failure when the query has no pair n or that pair
    // has no "=", or its value holds a NUL character (refused before it reaches any
    // statement). An empty value after "=" is a value.
    QString at(qsizetype n) const;
    // Raises a Failure when the query has fewer than count parts.
    void requireParts(qsizetype count) const;

private:
    const QueryPair &pair(qsizetype n) const;

    QList<QueryPair> pairs_;
};
