#pragma once

#include "data/QueryBuilder.h"

#include <QList>
#include <QString>
#include <QVariantList>

// Selects composed one by one (each with its own optional filters) and joined with
// UNION ALL, then one tail (ORDER BY) over the whole. The values follow the text: the
// first select's, then the second's, and so on.
class UnionQuery {
public:
    UnionQuery &add(const QueryBuilder &select);
    UnionQuery &tail(const QString &text);

    QString text() const;
    QVariantList values() const;

private:
    QList<QueryBuilder> selects_;
    QString tail_;
};
