/*
 * Joins selects into one SQL text and gathers their values in the same order, so that each marker
 * meets its own value.
 */
#include "data/UnionQuery.h"

#include <QStringList>

UnionQuery &UnionQuery::add(const QueryBuilder &select)
{
    selects_.append(select);
    return *this;
}

// A second call replaces the tail. It must hold no "?", since values() adds nothing for it.
UnionQuery &UnionQuery::tail(const QString &text)
{
    tail_ = text;
    return *this;
}

QString UnionQuery::text() const
{
    QStringList texts;
    for (const QueryBuilder &select : selects_)
        texts << select.text();
    QString sql = texts.join(QStringLiteral(" UNION ALL "));
    if (!tail_.isEmpty())
        sql += QLatin1Char(' ') + tail_;
    return sql;
}

QVariantList UnionQuery::values() const
{
    QVariantList values;
    for (const QueryBuilder &select : selects_)
        values += select.values();
    return values;
}
