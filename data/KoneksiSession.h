#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The server login behind the shared connection. Logging in costs a request more than
// the rest of a small document, so when a request is done with the connection the login
// is kept, its session reset with DISCARD ALL, and the next request whose connection
// settings are the same takes it up again, as clean as a new login. Other settings, or a
// login the server has ended (a restart, a dropped network), log in afresh.
class KoneksiSession {
public:
    // The [Koneksi] keys a to e, the password unprotected.
    struct Settings {
        QString host;
        QString port;
        QString user;
        QString password;
        QString database;
        bool operator==(const Settings &) const = default;
    };

    // connectionName is the Qt connection the login lives in.
    explicit KoneksiSession(QString connectionName) : connectionName_(std::move(connectionName)) {}

    // The Qt connection, logged in or not.
    QSqlDatabase database() const;
    // Takes up the kept login when it was made with these settings and the server still
    // answers on it; false when there is none to take up.
    bool resume(const Settings &settings);
    // Ends any kept login and logs in with settings; false when that fails (failure()
    // says why).
    bool logIn(const Settings &settings);
    // Why the last logIn failed; never empty after a failure.
    const QString &failure() const { return failure_; }
    // Resets the session to keep its login for the next request; a session that cannot
    // be reset (a transaction left open, a login the server has ended), or one that was
    // not made by logIn, is logged out.
    void keep();
    void logOut();
    // Whether a login is kept, waiting to be taken up.
    bool isKept() const { return kept_; }

private:
    // The login's wait for an unreachable server, as the connection has always had.
    static constexpr int ConnectTimeoutSeconds = 15;
    // What the client library waits for one address at the least.
    static constexpr int MinimumConnectSeconds = 2;
    // Looks the host's name up within the bound and sets the connection to try its
    // addresses within what is left of it; none (failure() says why) when the name has
    // no address in time.
    bool addressesWithin(const QString &host, int bound, QSqlDatabase &connection);

    bool restoreDriverSettings() const;

    QString connectionName_;
    std::optional<Settings> loggedInWith_;
    bool kept_ = false;
    QString failure_;
    // What the database driver sets up in a new session, which DISCARD ALL resets.
    QList<QPair<QString, QString>> driverSettings_;
};
