#pragma once

#include <QString>

// The connection options of every database login of the program, in the form
// QSqlDatabase::setConnectOptions takes for PostgreSQL.
//
// Besides how long a connect may take: TCP keepalives, so that a server or network that
// went away ends the wait in about a minute instead of the system's two hours; and a
// statement timeout, so that one query held by a lock or gone astray fails its document
// instead of holding every request behind it. The timeout is the program-folder
// Setting.ini's [Koneksi] key StatementTimeout, in seconds (0 for none), 120 when it is
// missing or not a whole number.
namespace DatabaseOptions {

constexpr int DefaultStatementTimeoutSeconds = 120;

int statementTimeoutSeconds();
QString connectOptions(int connectTimeoutSeconds);

} // namespace DatabaseOptions
