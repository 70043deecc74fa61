/*
 * Finds the bounds of every name and value in one pass over the query's separators, and decodes a
 * piece only when it is asked for. Decoded values are cached by pair number; the key is decoded on
 * each call.
 */
#include "data/QueryValues.h"

#include "text/Failure.h"

QueryValues::QueryValues(RequestQuery query) : query_(std::move(query))
{
    Pair current;
    int equals = 0;  // of the current part
    // Closes whichever span is still open; from the second "=" on, the value already has its end.
    // With one-character separators, "k=1&x" gives name 0-1 and value 2-3, then name 4-5 with no
    // value.
    auto endPart = [&](qsizetype end) {
        if (equals == 0)
            current.nameTo = end;
        else if (equals == 1)
            current.valueTo = end;
        pairs_.append(current);
    };
    for (const URLSeparator &separator : query_.separators()) {
        if (separator.character == u'&') {
            endPart(separator.from);
            current = Pair{separator.to, separator.to};
            equals = 0;
            continue;
        }
        if (++equals == 1) {
            current.nameTo = separator.from;
            current.valueFrom = separator.to;
        } else if (equals == 2) {
            current.valueTo = separator.from;
        }
    }
    // No "&" follows the last part, so it is closed here; even an empty query therefore has one
    // pair.
    endPart(query_.keptSize());
    values_.resize(pairs_.size());
}

const QueryValues::Pair &QueryValues::pair(qsizetype n) const
{
    if (n < 0 || n >= pairs_.size())
        throw Failure(QStringLiteral("the query has no pair %1").arg(n));
    return pairs_.at(n);
}

QString QueryValues::key() const
{
    const Pair &first = pair(0);
    if (!first.hasName())
        throw Failure(QStringLiteral("the pair has no name"));
    return query_.decoded(first.nameFrom, first.nameTo);
}

QString QueryValues::at(qsizetype n) const
{
    const Pair &found = pair(n);
    if (!found.hasValue())
        throw Failure(QStringLiteral("value %1 is missing").arg(n));
    // The value is cached before the NUL check, which runs on every call, so a refused value is
    // refused again.
    std::optional<QString> &value = values_[n];
    if (!value)
        value = query_.decoded(found.valueFrom, found.valueTo);
    // The database's text cannot hold a NUL, and the driver would cut the statement at it.
    if (value->contains(QChar(u'\0')))
        throw Failure(QStringLiteral("value %1 (%2) holds a NUL character")
                          .arg(n)
                          .arg(query_.decoded(found.nameFrom, found.nameTo)));
    return *value;
}

void QueryValues::requireParts(qsizetype count) const
{
    if (pairs_.size() < count)
        throw Failure(QStringLiteral("the query has %1 of the %2 pairs it needs").arg(pairs_.size()).arg(count));
}
