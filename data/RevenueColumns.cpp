/*
 * Builds the SELECT column lists of the revenue reports as SQL text from one table of kinds, so
 * that sums and single rows agree in names and order. A kind's condition becomes a CASE
 * expression, a column writer turns that into a sum or a plain row value, and the pieces are
 * joined with commas. The caller's query must supply the aliases the expressions use.
 */
#include "data/RevenueColumns.h"

#include <QStringList>

namespace RevenueColumns {

namespace {

struct Kind {
    const char *column;
    const char *condition;
};

// The order here is the order of the columns, and each name also forms the quantity's alias after
// "jml".
const Kind Kinds[] = {
    {"karcis", "pr.id = 395"},
    {"embos", "pr.id = 10013116"},
    {"konsul", "kp.id = 26"},
    {"tindakan", "kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14)"},
};

// The priced rows the amounts are read from: the service rows or their price components.
struct Rows {
    const char *amount;
    const char *discount;
};

// Without COALESCE, a row that has no discount would give NULL instead of 0.
const Rows ServiceRows{"pp.hargajual * pp.jumlah", "COALESCE(pp.hargadiscount, 0) * pp.jumlah"};
const Rows ComponentRows{"ppd.hargajual * ppd.jumlah", "COALESCE(ppd.hargadiscount, 0) * ppd.jumlah"};

QString sumOf(const QString &expression, const QString &column)
{
    return QStringLiteral("SUM(%1)::text AS %2").arg(expression, column);
}

QString rowOf(const QString &expression, const QString &column)
{
    return QStringLiteral("(%1)::text AS %2").arg(expression, column);
}

// ELSE 0 makes a group without the kind sum to 0, not NULL. For karcis: CASE WHEN pr.id = 395 THEN
// pp.hargajual * pp.jumlah ELSE 0 END.
QString when(const Kind &kind, const char *value)
{
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END")
        .arg(QLatin1String(kind.condition), QLatin1String(value));
}

// The four kinds' amounts and the discount, each written by column.
QString amountColumns(const Rows &rows, QString (*column)(const QString &expression, const QString &name))
{
    QStringList columns;
    for (const Kind &kind : Kinds)
        columns << column(when(kind, rows.amount), QLatin1String(kind.column));
    columns << column(QLatin1String(rows.discount), QStringLiteral("diskon"));
    return columns.join(QStringLiteral(", "));
}

} // namespace

QString quantitiesAndAmounts()
{
    QStringList columns;
    for (const Kind &kind : Kinds) {
        const QString column = QLatin1String(kind.column);
        columns << sumOf(when(kind, "pp.jumlah"), QStringLiteral("jml") + column)
                << sumOf(when(kind, ServiceRows.amount), column);
    }
    columns << sumOf(QLatin1String(ServiceRows.discount), QStringLiteral("diskon"));
    return columns.join(QStringLiteral(", "));
}

QString amounts()
{
    return amountColumns(ServiceRows, sumOf);
}

QString rowAmounts()
{
    return amountColumns(ServiceRows, rowOf);
}

QString componentAmounts()
{
    return amountColumns(ComponentRows, sumOf);
}

QString componentRowAmounts()
{
    return amountColumns(ComponentRows, rowOf);
}

} // namespace RevenueColumns
