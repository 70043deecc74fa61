#pragma once

#include "data/Recordset.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>

// The shared hospital-database connection of the process, opened on demand from the
// program-folder Setting.ini and closed at the end of most requests, so every request
// opens it with the settings then in the file. While open it is the Qt connection named
// "cnKoneksi"; the report engine runs its commands on it too. Closing keeps the server
// login for the next open with the same settings (KoneksiSession), but to its users the
// connection is closed all the same: its queries fail until it is opened again.
namespace Koneksi {

inline constexpr const char *ConnectionName = "cnKoneksi";

QSqlDatabase cnKoneksi();
bool isOpen();
// Opens the connection when it is closed, in a clean session; on failure tells the
// operator and opens the connection settings window. Never fails to its caller.
void OpenConnection();
void closeConnection();
// Closes the connection and ends the server login that closing keeps.
void endLogin();

// The connection text of the last open, which report windows hand to the report
// engine with their query. It holds the password in clear: it stays in memory and
// never goes to a log, a message or a file.
QString strKoneksi();

// How the connection settings window is opened after a failed open; set by app/,
// which knows the window.
void setSettingsWindowOpener(std::function<void()> opener);

// The rows of sql, its "?" markers bound to values in order, on cnKoneksi: the way a
// document reads rows of its own (a first row for its texts, a total for its words),
// which no other query replaces. A failing query fails to the caller. It does not open
// a closed connection: code that may run between requests calls OpenConnection first.
Recordset rowsOf(const QString &sql, const QVariantList &values = {});

// prefix followed by the table's count of non-null values of the column plus 1.
// table and column are names fixed in the calling code, never request values.
QString NextNumber(const QString &table, const QString &column, const QString &prefix);

} // namespace Koneksi
