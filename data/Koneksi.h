#pragma once

#include <QSqlDatabase>
#include <QString>

// The shared hospital-database connection of the process, opened on demand from the
// program-folder Setting.ini and closed at the end of most requests. It is the Qt
// connection named "cnKoneksi"; the report engine runs its commands on it too.
namespace Koneksi {

inline constexpr const char *ConnectionName = "cnKoneksi";

QSqlDatabase cnKoneksi();
bool isOpen();
// Opens the connection when it is closed; on failure tells the operator and opens the
// connection settings window. Never fails to its caller.
void OpenConnection();
void closeConnection();

} // namespace Koneksi
