#include "data/QueryValues.h"

#include "text/Failure.h"

QueryValues::QueryValues(const QString &queryText)
{
    for (const QString &part : queryText.split(QLatin1Char('&')))
        pairs_.append(QueryPair(part));
}

const QueryPair &QueryValues::pair(qsizetype n) const
{
    if (n < 0 || n >= pairs_.size())
        throw Failure(QStringLiteral("the query has no pair %1").arg(n));
    return pairs_.at(n);
}

QString QueryValues::key() const
{
    return pair(0).name();
}

QString QueryValues::at(qsizetype n) const
{
    const QueryPair &found = pair(n);
    if (!found.hasValue())
        throw Failure(QStringLiteral("value %1 is missing").arg(n));
    QString value = found.value();
    // The database's text cannot hold a NUL, and the driver would cut the statement at it.
    if (value.contains(QChar(u'\0')))
        throw Failure(QStringLiteral("value %1 (%2) holds a NUL character").arg(n).arg(found.name()));
    return value;
}

void QueryValues::requireParts(qsizetype count) const
{
    if (pairs_.size() < count)
        throw Failure(QStringLiteral("the query has %1 of the %2 pairs it needs").arg(pairs_.size()).arg(count));
}
