#pragma once

#include <QString>
#include <QVariantList>

// A label query: its text and the values of its "?" markers, in order.
struct LabelQuery {
    QString sql;
    QVariantList values;
};
