/*
 * Runs a report's command and keeps the resulting rows, or takes rows built elsewhere; both ways
 * end in setRows, which marks the report as bound.
 */
#include "printing/engine/ReportDatabase.h"

#include "data/DatabaseWait.h"
#include "data/Koneksi.h"
#include "text/Failure.h"

#include <QSqlError>
#include <QSqlQuery>

ReportDatabase::ReportDatabase(QString reportName) : reportName_(std::move(reportName)) {}

void ReportDatabase::AddADOCommand(const ReportCommand &command)
{
    QSqlQuery query(Koneksi::cnKoneksi());
    query.setForwardOnly(true);
    // Numeric columns as the database's decimal text, never through a double, so an
    // amount prints with the cents it holds however large.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const DatabaseWait wait(Koneksi::cnKoneksi(), QStringLiteral("the report's query"));
    if (wait.ended() || !query.prepare(command.CommandText))
        throw Failure(QStringLiteral("%1: the query failed: %2").arg(reportName_, wait.failureOf(query.lastError())));
    // Bound by position, so the values must stand in the order of the placeholders.
    for (const QVariant &value : command.parameters)
        query.addBindValue(value);
    if (!query.exec())
        throw Failure(QStringLiteral("%1: the query failed: %2").arg(reportName_, wait.failureOf(query.lastError())));
    // Reached only when the query ran: a failed command throws first and leaves the earlier rows
    // and the bound mark as they were.
    setRows(ReportRows::fromQuery(query));
}

void ReportDatabase::setRows(ReportRows rows)
{
    rows_ = std::move(rows);
    bound_ = true;
}
