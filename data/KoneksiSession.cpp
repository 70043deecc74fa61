#include "data/KoneksiSession.h"

#include "data/DatabaseOptions.h"
#include "data/DatabaseWait.h"
#include "data/ServerName.h"

#include <QElapsedTimer>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

QSqlDatabase KoneksiSession::database() const
{
    if (!QSqlDatabase::contains(connectionName_))
        return QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
    return QSqlDatabase::database(connectionName_, false);
}

bool KoneksiSession::resume(const Settings &settings)
{
    if (!loggedInWith_ || *loggedInWith_ != settings || !database().isOpen())
        return false;
    // The first exchange since the last request: a login the server has ended fails it.
    if (restoreDriverSettings()) {
        kept_ = false;
        return true;
    }
    logOut();
    return false;
}

bool KoneksiSession::addressesWithin(const QString &host, int bound, QSqlDatabase &connection)
{
    QElapsedTimer waited;
    waited.start();
    QString addressOptions;
    int eachAddress = bound;
    if (ServerName::isLookedUp(host)) {
        const ServerName::Addresses found = ServerName::lookUp(host, bound * 1000);
        if (!found.failure.isEmpty()) {
            failure_ = found.failure;
            return false;
        }
        // The client library waits for each address at least 2 s, and tries the next
        // only once one has failed: as many as fit in what is left of the bound.
        const int left = std::max(MinimumConnectSeconds, bound - int(waited.elapsed() / 1000));
        const qsizetype tried = std::clamp<qsizetype>(left / MinimumConnectSeconds, 1, found.addresses.size());
        eachAddress = std::max(MinimumConnectSeconds, left / int(tried));
        const QStringList addresses = found.addresses.mid(0, tried);
        // The name once for each address, for what the server's certificate must name.
        connection.setHostName(QStringList(addresses.size(), host.trimmed()).join(u','));
        addressOptions = QStringLiteral(";hostaddr=") + addresses.join(u',');
    }
    connection.setConnectOptions(DatabaseOptions::connectOptions(eachAddress) + addressOptions);
    return true;
}

bool KoneksiSession::logIn(const Settings &settings)
{
    logOut();
    failure_.clear();
    QSqlDatabase connection = database();
    // Every login sets all of the connection's parameters afresh, so nothing of a failed
    // or earlier one is carried into this one.
    connection.setHostName(settings.host);
    connection.setPort(-1);
    if (!settings.port.isEmpty()) {
        bool numeric = false;
        const int port = settings.port.toInt(&numeric);
        if (!numeric) {
            failure_ = QStringLiteral("the port \"%1\" is not a number").arg(settings.port);
            return false;
        }
        connection.setPort(port);
    }
    connection.setUserName(settings.user);
    connection.setPassword(settings.password);
    connection.setDatabaseName(settings.database);
    // The wait an unreachable server costs the request, as the connection has always had,
    // for the whole login: the name looked up, every address tried, the handshake.
    const int bound = std::min(ConnectTimeoutSeconds, DatabaseOptions::networkTimeoutSeconds());
    QElapsedTimer waited;
    waited.start();
    if (!addressesWithin(settings.host, bound, connection)) {
        connection.close();
        return false;
    }
    if (!connection.open()) {
        failure_ = connection.lastError().text().trimmed();
        if (failure_.isEmpty())
            failure_ = QStringLiteral("the server could not be reached");
        if (waited.elapsed() >= (bound - 1) * 1000)
            failure_ = QStringLiteral("the server gave no answer to the login within %1 s: %2").arg(bound).arg(failure_);
        connection.close();
        return false;
    }
    // The session settings the driver has just made (date style, encoding and the like)
    // are the ones it reads values with; a login whose settings cannot be read is not kept.
    QSqlQuery made(connection);
    const DatabaseWait wait(connection, QStringLiteral("the new login's reading of its session settings"));
    if (!wait.ended() && made.exec(QStringLiteral("SELECT name, current_setting(name) FROM pg_settings WHERE source = 'session'"))) {
        while (made.next())
            driverSettings_.append({made.value(0).toString(), made.value(1).toString()});
        loggedInWith_ = settings;
    }
    return true;
}

void KoneksiSession::keep()
{
    QSqlDatabase connection = database();
    if (!loggedInWith_ || !connection.isOpen()) {
        logOut();
        return;
    }
    // Ends what the request left in its session: prepared statements, temporary tables,
    // session settings, locks. In an open transaction it fails, and the login goes.
    QSqlQuery reset(connection);
    const DatabaseWait wait(connection, QStringLiteral("the reset of the kept login's session (DISCARD ALL)"));
    if (!wait.ended() && reset.exec(QStringLiteral("DISCARD ALL")))
        kept_ = true;
    else
        logOut();
}

void KoneksiSession::logOut()
{
    kept_ = false;
    loggedInWith_.reset();
    driverSettings_.clear();
    if (QSqlDatabase::contains(connectionName_))
        database().close();
}

bool KoneksiSession::restoreDriverSettings() const
{
    QStringList calls;
    for (qsizetype i = 0; i < driverSettings_.size(); ++i)
        calls << QStringLiteral("set_config(?, ?, false)");
    QSqlQuery restore(database());
    const DatabaseWait wait(database(), QStringLiteral("the kept login's first exchange, which sets its session back"));
    if (wait.ended() || !restore.prepare(QStringLiteral("SELECT ") + (calls.isEmpty() ? QStringLiteral("1") : calls.join(u','))))
        return false;
    for (const auto &[name, value] : driverSettings_) {
        restore.addBindValue(name);
        restore.addBindValue(value);
    }
    return restore.exec();
}
