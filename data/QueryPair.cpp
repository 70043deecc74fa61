/*
 * Splits a query part at each "=", leaving an empty part without pieces, since split() would give
 * it one empty piece.
 */
#include "data/QueryPair.h"

#include "text/Failure.h"

QueryPair::QueryPair(const QString &part)
{
    if (!part.isEmpty())
        pieces_ = part.split(QLatin1Char('='));
}

QString QueryPair::name() const
{
    if (!hasName())
        throw Failure(QStringLiteral("the pair has no name"));
    return pieces_.at(0);
}

QString QueryPair::value() const
{
    if (!hasValue())
        throw Failure(QStringLiteral("the pair has no \"=\""));
    return pieces_.at(1);
}
