#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// One wait of a request on the database server: a statement prepared or run, its answer
// read. The server's statement timeout and the connection's network timeout
// (DatabaseOptions) end most waits, but not one on a server that takes the bytes and never
// answers (its backend stopped, a relay that stopped reading): keepalives and the TCP user
// timeout see a peer that acknowledges, and the server's own timer does not run. So at
// the wait's deadline, the network timeout or, when it is sooner, the statement timeout
// and a second for the server's own cancel to come, the connection's socket is shut from
// another thread: the wait ends there whatever the server does.
//
// A request one of whose waits was ended so waits on the database no more: its later
// waits fail at once and its connection is not opened again, so that no reconnect
// stretches its deadline and nothing of it prints late.
class DatabaseWait {
public:
    // Starts the wait on the connection's socket; a connection that is not open has none,
    // and a request cut off already waits no more (ended() at once). what names what the
    // wait is for ("the query"), in the line that tells it was ended.
    DatabaseWait(const QSqlDatabase &database, const QString &what);
    ~DatabaseWait();
    DatabaseWait(const DatabaseWait &) = delete;
    DatabaseWait &operator=(const DatabaseWait &) = delete;

    // Whether this wait has been ended at its deadline, or was not begun because the
    // request had been cut off.
    bool ended() const;
    // Why a statement of this wait failed: the wait ended, or error's text, or that the
    // connection is not open when the driver gives no text.
    QString failureOf(const QSqlError &error) const;

    // A wait of the request being served was ended: it waits on the database no more.
    static bool requestCutOff();
    // Called as a request begins: its waits may run again.
    static void beginRequest();
    // How long a wait may last, in milliseconds.
    static qint64 deadlineMs();

private:
    qint64 deadlineMs_ = 0;
    quint64 serial_ = 0;
    bool begun_ = false;
    QString what_;
};
