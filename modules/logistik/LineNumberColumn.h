#pragma once

#include <QString>

// The column nourut that numbers a document's lines 1, 2, … in the order the document
// lists them (order, its ORDER BY list), NULL on the one row of a header without lines
// (lineKey NULL), so such a row prints no number.
QString LineNumberColumn(const QString &lineKey, const QString &order);
