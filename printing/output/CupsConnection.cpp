#include "printing/output/CupsConnection.h"

#include "data/ServerName.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace {

struct KeptConnection {
    http_t *http = nullptr;
    // Why the last connect found no scheduler, when its name was the reason.
    QString unreachableBecause;
    // Since the request under way was begun (each begins with open()).
    QElapsedTimer asking;
    QByteArray server;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
};

KeptConnection &keptConnection()
{
    static KeptConnection kept;
    return kept;
}

double &schedulerTimeout()
{
    static double seconds = CupsConnection::TimeoutSeconds;
    return seconds;
}

// Between requests the scheduler sends nothing, so anything to read is its end of the
// connection: it closed it, or the connection broke.
bool closedByScheduler(http_t *http)
{
    char byte;
    const ssize_t peeked = recv(httpGetFd(http), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

} // namespace

http_t *CupsConnection::open()
{
    KeptConnection &kept = keptConnection();
    kept.asking.start();
    const QByteArray server = cupsServer();
    if (kept.http
        && (kept.server != server || kept.port != ippPort() || kept.encryption != cupsEncryption()
            || closedByScheduler(kept.http)))
        close();
    if (!kept.http) {
        // The system's resolver waits for a silent name server by its own times: the name
        // is looked up within the bound first, and the connect has what is left of it.
        kept.unreachableBecause.clear();
        QElapsedTimer waited;
        waited.start();
        const int boundMs = int(timeoutSeconds() * 1000);
        if (!server.startsWith('/') && !server.startsWith('[') && ServerName::isLookedUp(QString::fromUtf8(server))) {
            const ServerName::Addresses found = ServerName::lookUp(QString::fromUtf8(server), boundMs);
            if (!found.failure.isEmpty()) {
                kept.unreachableBecause = found.failure;
                return nullptr;
            }
        }
        kept.http = httpConnect2(server.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 std::max(1, boundMs - int(waited.elapsed())), nullptr);
        kept.server = server;
        kept.port = ippPort();
        kept.encryption = cupsEncryption();
    }
    if (kept.http)
        httpSetTimeout(kept.http, timeoutSeconds(), nullptr, nullptr);
    return kept.http;
}

double CupsConnection::timeoutSeconds()
{
    return schedulerTimeout();
}

void CupsConnection::setTimeoutSeconds(double seconds)
{
    schedulerTimeout() = seconds;
}

void CupsConnection::close()
{
    KeptConnection &kept = keptConnection();
    httpClose(kept.http);
    kept.http = nullptr;
}

QString CupsConnection::unreachable()
{
    const QString &because = keptConnection().unreachableBecause;
    return QStringLiteral("the print scheduler %1 cannot be reached").arg(QString::fromUtf8(cupsServer()))
           + (because.isEmpty() ? QString() : QStringLiteral(": ") + because);
}

std::optional<QString> CupsConnection::timedOut()
{
    KeptConnection &kept = keptConnection();
    // A read that ran out of time leaves ETIMEDOUT, a write the EAGAIN of its last try.
    const int error = kept.http ? httpError(kept.http) : 0;
    const QString scheduler = QString::fromUtf8(cupsServer());
    if (error == ECONNRESET || error == EPIPE) {
        // The scheduler's end went with the request unanswered: a stopped scheduler whose
        // queue of connections is full has the system give up a connection it had not
        // taken yet, some seconds on, with a reset (libcups reads an end as EPIPE).
        const qint64 seconds = kept.asking.isValid() ? kept.asking.elapsed() / 1000 : 0;
        close();
        return QStringLiteral("the print scheduler %1 gave no answer: the connection ended after %2 s with the "
                              "request unanswered (%3)")
            .arg(scheduler)
            .arg(seconds)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    if (error != ETIMEDOUT && error != EAGAIN && error != EWOULDBLOCK)
        return std::nullopt;
    close();
    return QStringLiteral("the print scheduler %1 gave no answer for %2 s").arg(scheduler).arg(timeoutSeconds());
}
