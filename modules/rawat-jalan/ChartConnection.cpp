/*
 * Opens the chart database under its own connection name and takes it away again on destruction.
 * The constructor reports trouble through the two error fields, so callers ask isOpen() before
 * they use the connection. Server, user and password are required; port and database name fall
 * back to defaults.
 */
#include "modules/rawat-jalan/ChartConnection.h"

#include "data/DatabaseOptions.h"
#include "data/ProtectedPassword.h"
#include "data/Settings.h"

#include <QSqlError>

#include <exception>

namespace {

const QString File = QStringLiteral("Setting.ini");
const QString Section = QStringLiteral("Odontogram");

// A setting that cannot be read counts the same as an empty one.
QString settingOr(const QString &key, const QString &fallback)
{
    try {
        const QString value = ReadAppSetting(File, Section, key);
        return value.isEmpty() ? fallback : value;
    } catch (const std::exception &) {
        return fallback;
    }
}

} // namespace

ChartConnection::ChartConnection()
{
    // Registering the same name again replaces the earlier connection, so only one object may live
    // at a time.
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QLatin1String(Name));
    try {
        database_.setHostName(ReadAppSetting(File, Section, QStringLiteral("Server")));
        database_.setUserName(ReadAppSetting(File, Section, QStringLiteral("User")));
        database_.setPassword(ProtectedPassword::unprotect(ReadAppSetting(File, Section, QStringLiteral("Password"))));
    } catch (const std::exception &failure) {
        errorDescription_ = QString::fromLocal8Bit(failure.what());
        errorNumber_ = QStringLiteral("5");
        return;
    }
    bool number = false;
    // Text that is no number, such as "abc", also ends in 5432.
    const int port = settingOr(QStringLiteral("Port"), QStringLiteral("5432")).toInt(&number);
    database_.setPort(number ? port : 5432);
    database_.setDatabaseName(settingOr(QStringLiteral("Database"), QStringLiteral("elmb_rk_production")));
    database_.setConnectOptions(DatabaseOptions::connectOptions(10));
    if (!database_.open()) {
        errorDescription_ = database_.lastError().text();
        errorNumber_ = database_.lastError().nativeErrorCode();
    }
}

ChartConnection::~ChartConnection()
{
    database_.close();
    // The member's handle must go before removeDatabase, which expects no copy of the connection
    // to be left; copies taken from database() must be gone by then too.
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(Name));
}
