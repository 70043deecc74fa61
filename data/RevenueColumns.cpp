#include "data/RevenueColumns.h"

#include <QStringList>

namespace RevenueColumns {

namespace {

struct Kind {
    const char *column;
    const char *condition;
};

const Kind Kinds[] = {
    {"karcis", "pr.id = 395"},
    {"embos", "pr.id = 10013116"},
    {"konsul", "kp.id = 26"},
    {"tindakan", "kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14)"},
};

QString sumOf(const QString &expression, const QString &column)
{
    return QStringLiteral("SUM(%1)::text AS %2").arg(expression, column);
}

QString when(const Kind &kind, const char *value)
{
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END")
        .arg(QLatin1String(kind.condition), QLatin1String(value));
}

} // namespace

QString quantitiesAndAmounts()
{
    QStringList columns;
    for (const Kind &kind : Kinds) {
        const QString column = QLatin1String(kind.column);
        columns << sumOf(when(kind, "pp.jumlah"), QStringLiteral("jml") + column)
                << sumOf(when(kind, "pp.hargajual * pp.jumlah"), column);
    }
    columns << sumOf(QStringLiteral("COALESCE(pp.hargadiscount, 0) * pp.jumlah"), QStringLiteral("diskon"));
    return columns.join(QStringLiteral(", "));
}

} // namespace RevenueColumns
