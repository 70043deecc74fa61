/*
 * Cuts a list value into its elements; each piece is trimmed before its quotes come off, so blanks
 * inside the quotes stay part of the element.
 */
#include "modules/labels/ListElements.h"

namespace {

QString unquoted(const QString &element)
{
    if (element.size() >= 2 && element.front() == element.back()
        && (element.front() == u'\'' || element.front() == u'"'))
        return element.mid(1, element.size() - 2);
    return element;
}

} // namespace

QStringList ListElements::of(const QString &list)
{
    QStringList elements;
    for (const QString &element : list.mid(1).split(u','))
        elements << unquoted(element.trimmed());
    return elements;
}
