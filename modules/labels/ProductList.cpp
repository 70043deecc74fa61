/*
 * Turns the ticked products into integer ids and a matching SQL condition of markers, so no text
 * of the request enters the statement.
 */
#include "modules/labels/ProductList.h"

#include "modules/labels/ListElements.h"
#include "text/Failure.h"

#include <QStringList>

ProductList ProductList::fromProdukFk(const QString &ProdukFk)
{
    ProductList list;
    if (ProdukFk.isEmpty())
        return list;
    for (const QString &element : ListElements::of(ProdukFk)) {
        bool whole = false;
        const int id = element.toInt(&whole);
        // toInt also refuses "" and numbers beyond the range of int; the throw discards the ids
        // read so far.
        if (!whole)
            throw Failure(QStringLiteral("product list \"%1\": \"%2\" is not a product id").arg(ProdukFk, element),
                          Failure::InvalidArgument);
        list.ids_ << id;
    }
    return list;
}

QString ProductList::condition(const QString &column) const
{
    // "IN ()" is not valid SQL, so without ids the condition is left out altogether.
    if (!filters())
        return {};
    QStringList markers;
    for (qsizetype i = 0; i < ids_.size(); ++i)
        markers << QStringLiteral("?");
    return QStringLiteral(" AND %1 IN (%2)").arg(column, markers.join(QStringLiteral(", ")));
}
