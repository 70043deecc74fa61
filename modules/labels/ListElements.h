#pragma once

#include <QString>
#include <QStringList>

// The lists the pharmacy's web application sends in one request value: one separator
// character in front, then the elements joined by ",", each perhaps quoted.
namespace ListElements {

// The elements of such a list: the first character dropped, the rest split at ",", each
// element without its surrounding blanks and then without one pair of matching quotes
// (' or ") around it. Empty elements stay, so callers decide what an empty one means.
// "" and a single character give one empty element.
QStringList of(const QString &list);

} // namespace ListElements
