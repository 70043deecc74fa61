/*
 * Opens and watches TCP connections with plain system calls, so a thread without an event loop can
 * use them. Connections start in connectFrom, and whoever gets the descriptor has to close it.
 * TricklingPeers keeps a descriptor and a count of sent bytes per peer at the same index of two
 * vectors, and each round replaces closed connections before sending.
 */
#include "tests/support/PeerSockets.h"
#include "tests/support/Patience.h"

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

int connectFrom(quint16 port, in_addr_t from, bool nonBlocking, int receiveBufferBytes)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    // Set before connecting, because the handshake settles the window scale from the buffer size.
    if (receiveBufferBytes > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = from;
    ::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = from;
    ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    return fd;
}

bool closedByProgram(int fd)
{
    // No event means the connection is open and quiet. Otherwise a peek tells waiting data, which
    // stays unread, from an orderly close (0) or an error such as a reset.
    pollfd state{fd, POLLIN, 0};
    if (::poll(&state, 1, 0) != 1)
        return false;
    char byte = 0;
    const ssize_t got = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

QByteArray answerOf(quint16 port, const QByteArray &request, int timeoutMs, in_addr_t from, int sendAfterMs)
{
    QElapsedTimer waited;
    waited.start();
    const int fd = connectFrom(port, from, false);
    if (sendAfterMs > 0)
        ::usleep(useconds_t(sendAfterMs) * 1000);
    ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL);
    QByteArray answer;
    while (waited.elapsed() < timeoutMs) {
        // The clock started before connecting, so the delay before sending counts too: with
        // timeoutMs 500 and sendAfterMs 100, at most 400 ms are left for reading.
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, int(timeoutMs - waited.elapsed())) != 1)
            break;
        char bytes[4096];
        const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
        if (got <= 0)
            break;
        answer.append(bytes, got);
        const qsizetype end = answer.indexOf("\r\n\r\n");
        if (end < 0)
            continue;
        // With headers ending at 100 and a Content-Length of 50, the answer is whole at 154 bytes.
        // Without that header the length stays 0 and reading stops once the headers are in.
        qsizetype length = 0;
        for (const QByteArray &line : answer.left(end).split('\n'))
            if (line.startsWith("Content-Length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (answer.size() >= end + 4 + length)
            break;
    }
    ::close(fd);
    return answer;
}

bool waitForReconnectsBeyond(const std::atomic<int> &reconnects, int count)
{
    QElapsedTimer waited;
    waited.start();
    while (reconnects <= count && waited.elapsed() < Patience::UntilHungMs)
        ::usleep(10 * 1000);
    return reconnects > count;
}

void allowOpenFiles(int count)
{
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < rlim_t(count)) {
        // The hard limit caps the raise: asking for 5000 under a hard limit of 4096 gives 4096.
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, rlim_t(count));
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
}

// A descriptor of -1 means not connected, so nothing is opened until the first round.
TricklingPeers::TricklingPeers(int count, quint16 port, const QByteArray &request, std::vector<in_addr_t> sources)
    : port_(port), request_(request), sources_(std::move(sources)), connections_(size_t(count), -1),
      sent_(size_t(count), 0)
{
}

TricklingPeers::~TricklingPeers()
{
    for (const int fd : connections_)
        if (fd >= 0)
            ::close(fd);
}

int TricklingPeers::round(int &reconnectsLeft)
{
    int closed = 0;
    for (size_t i = 0; i < connections_.size(); ++i) {
        int &fd = connections_[i];
        if (fd >= 0 && closedByProgram(fd)) {
            ::close(fd);
            fd = -1;
            ++closed;
        }
        if (fd < 0) {
            // First connections use up this budget as well as later ones. A peer refused here
            // stays at -1 and is tried again next round.
            if (reconnectsLeft-- <= 0)
                continue;
            fd = connectFrom(port_, sources_[i % sources_.size()], true);
            sent_[i] = 0;
        }
        // The count moves on only when the byte was taken, so a connection still being made offers
        // the same byte next round. After byte 19 it starts again at 0, so the request must hold
        // at least 20 bytes.
        if (::send(fd, request_.constData() + sent_[i] % 20, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
            ++sent_[i];
    }
    return closed;
}
