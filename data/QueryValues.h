#pragma once

#include "data/RequestQuery.h"

#include <QList>
#include <QString>

#include <optional>

// The decoded query of an endpoint request, split at every "&" with empty parts kept,
// each part split at every "=" into its name and value (later pieces dropped). Only the
// name of pair 0 (the key) is read; every value is known by its position alone, the
// key's own value being value 0. A name or value is decoded when it is first read.
class QueryValues {
public:
    explicit QueryValues(RequestQuery query);

    // The name of pair 0; raises a Failure when the query begins with "&".
    QString key() const;
    // The value of pair n; raises a Failure when the query has no pair n or that pair
    // has no "=", or its value holds a NUL character (refused before it reaches any
    // statement). An empty value after "=" is a value.
    QString at(qsizetype n) const;
    // Raises a Failure when the query has fewer than count parts.
    void requireParts(qsizetype count) const;

private:
    // The spans of the query's kept text: a part without "=" has no value, an empty one
    // no name either.
    struct Pair {
        qsizetype nameFrom = 0;
        qsizetype nameTo = 0;
        qsizetype valueFrom = -1;
        qsizetype valueTo = -1;
        bool hasName() const { return nameTo > nameFrom || valueFrom >= 0; }
        bool hasValue() const { return valueFrom >= 0; }
    };

    const Pair &pair(qsizetype n) const;

    RequestQuery query_;
    QList<Pair> pairs_;
    mutable QList<std::optional<QString>> values_;  // as decoded by at(), by pair
};
