#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The mark boxes of the incident report to the quality committee: per question (a column
// of the report row) its codes in the order they are tried, each with its box. The first
// code the column's value matches marks its box; a question whose value matches none
// marks nothing, except the payer group, which then marks the regional-insurance box.
// A numbered code matches the number stored as a number or as its text; a text code
// matches the same text exactly (case and blanks); NULL matches no code.
namespace IncidentMarkBoxes {

// The boxes of a row to mark, at most one per question; valueOf gives a column's value.
QStringList marked(const std::function<QVariant(const QString &column)> &valueOf);

} // namespace IncidentMarkBoxes
