/*
 * Turns the request's order list into a parameterised SQL condition and the values to bind to it.
 */
#include "modules/gizi/DietOrderList.h"

#include "modules/labels/ListElements.h"
#include "text/Failure.h"

DietOrderList DietOrderList::fromNoregistrasi(const QString &Noregistrasi)
{
    DietOrderList list;
    for (const QString &element : ListElements::of(Noregistrasi))
        if (!element.isEmpty())
            list.recordNumbers_ << element;
    if (list.recordNumbers_.isEmpty())
        throw Failure(QStringLiteral("diet order list \"%1\" names no order").arg(Noregistrasi),
                      Failure::InvalidArgument);
    return list;
}

QString DietOrderList::condition(const QString &column) const
{
    // Two numbers on op.norec give "op.norec IN (?, ?)"; none would give the invalid "IN ()",
    // which the Failure above prevents.
    return QStringLiteral("%1 IN (%2)").arg(column, QStringList(recordNumbers_.size(), QStringLiteral("?")).join(u", "));
}
