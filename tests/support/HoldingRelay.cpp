/*
 * Stands between clients and a scheduler on Unix sockets, passing bytes both ways until a client
 * sends something that matches a pattern. That pair is then held: its bytes go no further and
 * neither end hears anything until release() shuts both down. One thread does all the relaying and
 * alone touches pairs_ while it runs; release() and the destructor reach it by setting a flag and
 * writing a byte to the wake_ pipe.
 */
#include "tests/support/HoldingRelay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

int connectedTo(const QByteArray &path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the field is copied into a zeroed structure, so the path always ends in a
    // zero; a longer path is cut.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

HoldingRelay::HoldingRelay(const QByteArray &scheduler, const QRegularExpression &held, bool once)
    : scheduler_(scheduler), pattern_(held), once_(once)
{
    const QByteArray path = folder_.filePath(QStringLiteral("relay.sock")).toLocal8Bit();
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0
        || ::pipe2(wake_, O_CLOEXEC) != 0)
        return;
    // Set only once the socket listens and the pipe exists, so a failed setup leaves path_ unset
    // and starts no thread.
    path_ = path;
    thread_ = std::thread([this] { run(); });
}

HoldingRelay::~HoldingRelay()
{
    // The flag goes before the byte: the other way round, the thread could drain the byte, find no
    // flag and sleep again, and the join would never end.
    stopping_ = true;
    if (wake_[1] >= 0)
        [[maybe_unused]] const ssize_t woken = ::write(wake_[1], "x", 1);
    if (thread_.joinable())
        thread_.join();
    for (const Pair &pair : pairs_) {
        ::close(pair.client);
        ::close(pair.scheduler);
    }
    for (int descriptor : {listener_, wake_[0], wake_[1]})
        if (descriptor >= 0)
            ::close(descriptor);
}

void HoldingRelay::release()
{
    releasing_ = true;
    [[maybe_unused]] const ssize_t woken = ::write(wake_[1], "x", 1);
}

void HoldingRelay::pass(Pair &pair, bool fromClient)
{
    char bytes[65536];
    const int from = fromClient ? pair.client : pair.scheduler;
    const ssize_t read = ::recv(from, bytes, sizeof bytes, 0);
    if (read <= 0) {
        // Either end gone ends the pair: libcups reads a closed connection as one to make anew.
        ::shutdown(pair.client, SHUT_RDWR);
        ::shutdown(pair.scheduler, SHUT_RDWR);
        // The descriptors stay open until the destructor, so their numbers are not given to a new
        // connection and run() cannot mistake one pair for another.
        pair.closed = true;
        return;
    }
    // The pattern is tried on each chunk read, by itself. With once_ set, the first match makes
    // held_ 1 and later matches pass through.
    if (fromClient && (!once_ || held_ == 0)
        && pattern_.match(QString::fromLatin1(bytes, read)).hasMatch()) {
        pair.held = true;
        ++held_;
        return;
    }
    const int to = fromClient ? pair.scheduler : pair.client;
    for (ssize_t sent = 0; sent < read;) {
        const ssize_t wrote = ::send(to, bytes + sent, size_t(read - sent), MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += wrote;
    }
}

void HoldingRelay::run()
{
    while (!stopping_) {
        std::vector<pollfd> watched{{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // Held and closed pairs are left out, as their unread bytes or hang-ups would make poll()
        // return at once, over and over.
        for (const Pair &pair : pairs_)
            if (!pair.held && !pair.closed) {
                watched.push_back({pair.client, POLLIN, 0});
                watched.push_back({pair.scheduler, POLLIN, 0});
            }
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[1].revents) {
            char drained[16];
            [[maybe_unused]] const ssize_t read = ::read(wake_[0], drained, sizeof drained);
            // exchange() takes the request back as it reads it, so one release() ends the pairs
            // held by now and not those held later.
            if (releasing_.exchange(false))
                for (Pair &pair : pairs_)
                    if (pair.held) {
                        ::shutdown(pair.client, SHUT_RDWR);
                        ::shutdown(pair.scheduler, SHUT_RDWR);
                    }
        }
        if (watched[0].revents & POLLIN) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            const int scheduler = client >= 0 ? connectedTo(scheduler_) : -1;
            if (scheduler >= 0)
                pairs_.push_back({client, scheduler});
            else if (client >= 0)
                ::close(client);
        }
        for (size_t at = 2; at < watched.size(); ++at) {
            if (!(watched[at].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            // The pair's state is looked at again because its first descriptor may have held or
            // closed it earlier in this same round.
            for (Pair &pair : pairs_)
                if (!pair.held && !pair.closed && (pair.client == watched[at].fd || pair.scheduler == watched[at].fd)) {
                    pass(pair, pair.client == watched[at].fd);
                    break;
                }
        }
    }
}
