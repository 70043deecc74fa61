/*
 * Resolves a host name on a detached thread and hands the answer back through a record that both
 * sides share. The thread fills the record under its mutex and notifies; the caller waits on the
 * condition variable until the answer or its bound, whichever comes first.
 */
#include "data/ServerName.h"

#include <QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

namespace {

// Fields other than the mutex and the condition are touched only with the mutex held; result
// counts only once finished is true.
struct LookUp {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    ServerName::Addresses result;
};

ServerName::Addresses resolve(const QByteArray &name)
{
    ServerName::Addresses found;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without one socket type, getaddrinfo may list an address once for each type it supports.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    QElapsedTimer waited;
    waited.start();
    const int status = ::getaddrinfo(name.constData(), nullptr, &hints, &list);
    if (status != 0) {
        found.failure = QStringLiteral("the name \"%1\" could not be looked up: %2")
                            .arg(QString::fromUtf8(name), QString::fromLocal8Bit(::gai_strerror(status)));
        // The resolver gave up on its name servers by itself.
        if (status == EAI_AGAIN)
            found.failure += QStringLiteral(" (after %1 s)").arg(waited.elapsed() / 1000);
        // A failed call leaves no list to free.
        return found;
    }
    for (const addrinfo *entry = list; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0
            && !found.addresses.contains(QString::fromLatin1(text)))
            found.addresses.append(QString::fromLatin1(text));
    }
    ::freeaddrinfo(list);
    return found;
}

} // namespace

namespace ServerName {

bool isLookedUp(const QString &host)
{
    return !host.trimmed().isEmpty() && !host.startsWith(u'/') && !host.contains(u',');
}

Addresses lookUp(const QString &host, int withinMs)
{
    // Shared ownership keeps the record alive for the thread after a caller that timed out has
    // returned.
    auto lookUp = std::make_shared<LookUp>();
    std::thread([lookUp, name = host.trimmed().toUtf8()] {
        Addresses found = resolve(name);
        const std::lock_guard lock(lookUp->mutex);
        lookUp->result = std::move(found);
        lookUp->finished = true;
        lookUp->done.notify_all();
    }).detach();
    std::unique_lock lock(lookUp->mutex);
    // The predicate is tested before the first wait, so an answer that came earlier is not missed,
    // and a spurious wake-up does not pass for one. A bound of 1500 ms is reported as 1.5 s.
    if (!lookUp->done.wait_for(lock, std::chrono::milliseconds(withinMs), [&] { return lookUp->finished; }))
        return {{}, QStringLiteral("the name \"%1\" was not looked up within %2 s: its name server gave no answer")
                        .arg(host.trimmed())
                        .arg(withinMs / 1000.0)};
    return lookUp->result;
}

} // namespace ServerName
