#include "data/Koneksi.h"

// Placeholder until the connection settings are read: the connection is only
// ever found closed. Replaced by the real OpenConnection.
namespace Koneksi {

QSqlDatabase cnKoneksi()
{
    return QSqlDatabase::database(ConnectionName, false);
}

bool isOpen()
{
    return cnKoneksi().isOpen();
}

void OpenConnection() {}

void closeConnection()
{
    if (isOpen())
        cnKoneksi().close();
}

} // namespace Koneksi
