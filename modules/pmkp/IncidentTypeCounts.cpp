/*
 * Builds one statement that counts incidents per type. An inner select, c, picks the distinct
 * incidents of the period and room, and the outer one joins them to the complete list of types, so
 * a type without incidents still gets its row.
 */
#include "modules/pmkp/IncidentTypeCounts.h"

#include "data/QueryBuilder.h"
#include "modules/pmkp/IncidentSet.h"

#include <QStringList>

QueryBuilder IncidentTypeCounts::query(const QList<Column> &columns, const std::optional<Period> &period,
                                       const QString &strIdRuangan)
{
    QStringList counts;
    // COUNT skips the NULL norec that the left join gives a type without incidents, so that type
    // shows 0 and not 1. The alias is quoted, which allows names such as "1". At least one column
    // is needed, since an empty list would leave two commas in a row.
    for (const Column &column : columns)
        counts << QStringLiteral("COUNT(c.norec) FILTER (WHERE %1) AS \"%2\"").arg(column.condition, column.alias);

    QueryBuilder query(QStringLiteral("SELECT kelas.nourut || '. ' || kelas.jeniskeselamatan AS jenis,"
                                      " tipe.jeniskesalamatanfk, kelas.jeniskeselamatan,"
                                      " tipe.id AS insidenkeselamatanfk, tipe.namakeselamatan, ")
                       + counts.join(QStringLiteral(", "))
                       + QStringLiteral(", tipe.nourut"
                                        " FROM insidenkeselamatan_m tipe"
                                        " INNER JOIN jeniskeselamatan_m kelas ON kelas.id = tipe.jeniskesalamatanfk"
                                        " LEFT JOIN (SELECT DISTINCT li.norec, li.insidenkeselamatanfk, li.tglinsiden")
                       + IncidentSetFrom());
    // This condition and those after it fall inside the inner select, which the tail closes. In
    // the outer query they would remove the types that have no matching incident.
    query.where(QStringLiteral("ik.namakeselamatan IS NOT NULL"));
    // For January 2024 the bounds are 2024-01-01 and 2024-02-01: an incident on 31 January at
    // 23:59 counts, one on 1 February at 00:00 does not. Without a period, FALSE empties the inner
    // select only, so the types remain.
    if (period)
        query.where(QStringLiteral("li.tglinsiden >= CAST(? AS timestamp) AND li.tglinsiden < CAST(? AS timestamp)"),
                    {period->first.toString(Qt::ISODate), period->end.toString(Qt::ISODate)});
    else
        query.where(QStringLiteral("FALSE"));
    query.filter(IncidentRoomCondition(), strIdRuangan)
        .tail(QStringLiteral(") c ON c.insidenkeselamatanfk = tipe.id"
                             " GROUP BY kelas.nourut, kelas.jeniskeselamatan, tipe.jeniskesalamatanfk, tipe.id,"
                             " tipe.namakeselamatan, tipe.nourut"
                             // Byte order, so the classes come in the same order on every server.
                             " ORDER BY (kelas.nourut || '. ' || kelas.jeniskeselamatan) COLLATE \"C\","
                             " tipe.nourut, tipe.id"));
    return query;
}
