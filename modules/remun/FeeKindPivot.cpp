/*
 * Builds the SQL fragments that spread allocation lines over one summed column per fee kind, and
 * the date condition that goes with them.
 */
#include "modules/remun/FeeKindPivot.h"

namespace FeeKindPivot {

const QStringList &columns()
{
    static const QStringList names{QStringLiteral("JasaDr"),  QStringLiteral("Paramedis"),
                                   QStringLiteral("PostRemun"), QStringLiteral("Direksi"),
                                   QStringLiteral("StaffDireksi"), QStringLiteral("Manajemen")};
    return names;
}

QString sums(const QString &kindColumn, const QString &amountColumn)
{
    QStringList list;
    // Kinds are counted along columns(): the first name gets 7, the sixth 12. Reordering the names
    // would put amounts under the wrong heading.
    int kind = 7;
    for (const QString &column : columns())
        list << QStringLiteral("COALESCE(SUM(CASE WHEN %1 = %2 THEN %3 END), 0)::text AS \"%4\"")
                    .arg(kindColumn)
                    .arg(kind++)
                    .arg(amountColumn, column);
    return list.join(QStringLiteral(", "));
}

QString floor(const QString &serviceColumn)
{
    return serviceColumn + QStringLiteral(" > TIMESTAMP '2019-05-31 23:59'");
}

} // namespace FeeKindPivot
