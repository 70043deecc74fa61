#include "data/DatabaseWait.h"

#include "data/DatabaseOptions.h"

#include <QSqlDriver>
#include <QVariant>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <libpq-fe.h>
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#else
#include <winsock2.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The thread that shuts the socket of a wait past its deadline. Requests run one at a
// time, so there is one wait at a time.
class Watch {
public:
    Watch() : thread_([this] { watch(); }) {}
    ~Watch()
    {
        {
            const std::lock_guard locked(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    quint64 begin(int socket, Clock::time_point deadline)
    {
        const std::lock_guard locked(mutex_);
        socket_ = socket;
        deadline_ = deadline;
        armed_ = true;
        ended_ = false;
        changed_.notify_all();
        return ++serial_;
    }
    // Once this returns, the socket of the wait is not shut any more.
    void end(quint64 serial)
    {
        const std::lock_guard locked(mutex_);
        if (serial == serial_)
            armed_ = false;
    }
    bool ended(quint64 serial)
    {
        const std::lock_guard locked(mutex_);
        return serial == serial_ && ended_;
    }

private:
    void watch()
    {
        std::unique_lock locked(mutex_);
        while (!stopping_) {
            if (!armed_) {
                changed_.wait(locked);
                continue;
            }
            if (changed_.wait_until(locked, deadline_) == std::cv_status::timeout && armed_
                && Clock::now() >= deadline_) {
                // Shut, not closed: the number stays the connection's until the driver
                // closes it, and the blocked read returns at once.
#ifdef Q_OS_UNIX
                ::shutdown(socket_, SHUT_RDWR);
#else
                ::shutdown(socket_, SD_BOTH);
#endif
                armed_ = false;
                ended_ = true;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int socket_ = -1;
    Clock::time_point deadline_;
    bool armed_ = false;
    bool ended_ = false;
    bool stopping_ = false;
    quint64 serial_ = 0;
    std::thread thread_;
};

Watch &watch()
{
    static Watch watching;
    return watching;
}

bool cutOff = false;
// What the wait that cut the request off said, for its later waits to say again.
QString cutOffBecause;

QString noAnswerWithin(qint64 deadlineMs, const QString &what)
{
    return QStringLiteral("the database gave no answer within %1 s to %2, the wait was ended").arg(deadlineMs / 1000.0).arg(what);
}

int socketOf(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return -1;
    const QVariant handle = database.driver()->handle();
    // The PostgreSQL driver's handle, named "PGconn*" or "pg_conn*" by Qt's versions.
    if (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0)
        return -1;
    PGconn *connection = *static_cast<PGconn *const *>(handle.data());
    return connection ? PQsocket(connection) : -1;
}

} // namespace

DatabaseWait::DatabaseWait(const QSqlDatabase &database, const QString &what) : what_(what)
{
    if (cutOff)
        return;
    const int socket = socketOf(database);
    if (socket < 0)
        return;
    deadlineMs_ = deadlineMs();
    serial_ = watch().begin(socket, Clock::now() + std::chrono::milliseconds(deadlineMs_));
    begun_ = true;
}

DatabaseWait::~DatabaseWait()
{
    if (!begun_)
        return;
    watch().end(serial_);
    if (watch().ended(serial_) && !cutOff) {
        cutOff = true;
        cutOffBecause = noAnswerWithin(deadlineMs_, what_);
    }
}

bool DatabaseWait::ended() const
{
    return begun_ ? watch().ended(serial_) : cutOff;
}

QString DatabaseWait::failureOf(const QSqlError &error) const
{
    if (begun_ && ended())
        return noAnswerWithin(deadlineMs_, what_);
    if (ended())
        return QStringLiteral("an earlier wait of this request: ") + cutOffBecause;
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("the database connection is not open") : text;
}

bool DatabaseWait::requestCutOff()
{
    return cutOff;
}

void DatabaseWait::beginRequest()
{
    cutOff = false;
    cutOffBecause.clear();
}

qint64 DatabaseWait::deadlineMs()
{
    const qint64 network = qint64(DatabaseOptions::networkTimeoutSeconds()) * 1000;
    const int statement = DatabaseOptions::statementTimeoutSeconds();
    // The server's own cancel, which says why, has a second to come first.
    return statement > 0 ? std::min(network, qint64(statement) * 1000 + 1000) : network;
}
