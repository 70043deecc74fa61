/*
 * Looks through the received headers in the order they were sent, so the first of several equal
 * names gives the value and the name list keeps duplicates.
 */
#include "tests/support/HttpResponse.h"

#include <QStringList>

QString HttpResponse::header(const QString &name) const
{
    for (const auto &[headerName, value] : headers)
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value.startsWith(u' ') ? value.mid(1) : value;
    return {};
}

QStringList HttpResponse::headerNames() const
{
    QStringList names;
    for (const auto &header : headers)
        names.append(header.first);
    return names;
}
