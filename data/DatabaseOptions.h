#pragma once

#include <QString>

// The connection options of every database login of the program, in the form
// QSqlDatabase::setConnectOptions takes for PostgreSQL.
//
// The program serves one request at a time, so no wait on the database may be without
// end. The network timeout (the program-folder Setting.ini's [Koneksi] key NetworkTimeout,
// in seconds, 60 when it is missing or not a whole number from 1 up) bounds each wait on a
// server that stopped answering (a network gone, a machine frozen): a connect; data sent
// and not acknowledged (TCP user timeout), which keepalives do not cover; and an answer
// waited for (keepalives, whose probes go out from half the timeout on, the connection
// given up once they went unanswered for the timeout). The statement timeout (key
// StatementTimeout, in seconds, 0 for none, 120 when it is missing or not a whole number)
// makes one query held by a lock or gone astray fail its document instead of holding
// every request behind it.
namespace DatabaseOptions {

constexpr int DefaultStatementTimeoutSeconds = 120;
constexpr int DefaultNetworkTimeoutSeconds = 60;

int statementTimeoutSeconds();
int networkTimeoutSeconds();
// A connect waits at most connectTimeoutSeconds, and never longer than the network timeout.
QString connectOptions(int connectTimeoutSeconds);

} // namespace DatabaseOptions
