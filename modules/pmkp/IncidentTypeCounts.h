#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QueryBuilder;

// The query of a census that counts incidents per incident type: one row for every type,
// under its class (jenis: the class's order number, ". " and its name), with a count
// column per part of the period. An incident counts once however many worksheets it has.
class IncidentTypeCounts {
public:
    struct Column {
        QString alias;
        // A condition on the incident's moment, c.tglinsiden, with no value.
        QString condition;
    };

    // Incidents from the first day of the period up to (not including) its end; none
    // counts nothing.
    struct Period {
        QDate first;
        QDate end;
    };

    static QueryBuilder query(const QList<Column> &columns, const std::optional<Period> &period,
                              const QString &strIdRuangan);
};
