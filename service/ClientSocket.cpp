#include "service/ClientSocket.h"

#include "service/CoarseClock.h"

#include <QEvent>
#include <QHostAddress>
#include <QPointer>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <array>
#include <sys/socket.h>
#include <sys/uio.h>
#endif

namespace {

QString addressText(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

} // namespace

ClientSocket::Pending ClientSocket::peek(qintptr descriptor)
{
    char next = 0;
#ifdef Q_OS_WIN
    const int got = ::recv(static_cast<SOCKET>(descriptor), &next, 1, MSG_PEEK);
    const bool noneYet = got == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK;
#else
    const ssize_t got = ::recv(static_cast<int>(descriptor), &next, 1, MSG_PEEK | MSG_DONTWAIT);
    const bool noneYet = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
#endif
    if (noneYet)
        return ClientSocket::Pending::Nothing;
    return got > 0 ? ClientSocket::Pending::Bytes : ClientSocket::Pending::Closed;
}

void ClientSocket::adopt(qintptr descriptor)
{
    setSocketDescriptor(descriptor);
    // A client that reset its connection before the accept has no address any more; the
    // system's accept gave it, but the listener does not pass it on.
    clientAddress_ = peerAddress().isNull() ? QStringLiteral("unknown") : addressText(peerAddress());
    clientPort_ = peerPort();
    acceptedAtMs_ = nowMs();
    connect(this, &QTcpSocket::bytesWritten, this, &ClientSocket::countMoved);
    watchReadNotifier(descriptor);
}

void ClientSocket::watchReadNotifier(qintptr descriptor)
{
#ifndef Q_OS_WIN
    // The socket's engine, its child, holds the notifier once the socket is connected.
    const QList<QSocketNotifier *> notifiers = findChildren<QSocketNotifier *>();
    const auto own = std::find_if(notifiers.begin(), notifiers.end(), [descriptor](const QSocketNotifier *notifier) {
        return notifier->type() == QSocketNotifier::Read && notifier->socket() == descriptor;
    });
    if (own == notifiers.end())
        return;
    readNotifier_ = *own;
    readNotifier_->installEventFilter(this);
#else
    Q_UNUSED(descriptor);
#endif
}

bool ClientSocket::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != readNotifier_ || event->type() != QEvent::SockAct || bytesAvailable() > 0)
        return false;
    received_ = false;
    leftToSocket_ = false;
    // A slot may close the socket, and the notifier go with its engine.
    const QPointer<QObject> notifier(watched);
    emit readable();
    if (!notifier)
        return true;
    // Bytes taken, or none come yet: nothing is left for the socket's own reading.
    return received_ && !leftToSocket_;
}

qint64 ClientSocket::receive(char *into, qint64 most)
{
    received_ = true;
#ifdef Q_OS_WIN
    const int got = ::recv(static_cast<SOCKET>(socketDescriptor()), into, int(most), 0);
    const bool noneYet = got == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK;
#else
    ssize_t got = 0;
    do {
        got = ::recv(static_cast<int>(socketDescriptor()), into, size_t(most), MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    const bool noneYet = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
#endif
    if (got > 0)
        return got;
    if (noneYet)
        return 0;
    leftToSocket_ = true;
    return -1;
}

qint64 ClientSocket::nowMs()
{
    return CoarseClock::nowMs();
}

void ClientSocket::countMoved(qint64 bytes)
{
    traffic_.add(bytes, nowMs());
}

qint64 ClientSocket::recentlyMoved() const
{
    return traffic_.recent(nowMs());
}

qint64 ClientSocket::msSinceAccepted() const
{
    return nowMs() - acceptedAtMs_;
}

ClientSocket::Pending ClientSocket::pending() const
{
    return state() == QAbstractSocket::ConnectedState ? peek(socketDescriptor()) : Pending::Closed;
}

void ClientSocket::writeNow(std::initializer_list<QByteArrayView> pieces, More more)
{
    qint64 taken = 0;
#ifndef Q_OS_WIN
    if (bytesToWrite() == 0 && state() == QAbstractSocket::ConnectedState) {
        std::array<iovec, 4> vectors{};
        msghdr message{};
        message.msg_iov = vectors.data();
        for (const QByteArrayView piece : pieces)
            if (!piece.isEmpty() && message.msg_iovlen < vectors.size())
                vectors[message.msg_iovlen++] = {const_cast<char *>(piece.data()), size_t(piece.size())};
        int flags = MSG_NOSIGNAL | MSG_DONTWAIT;
#ifdef MSG_MORE
        if (more == More::Follows)
            flags |= MSG_MORE;
#else
        Q_UNUSED(more);
#endif
        ssize_t sent = 0;
        do {
            // A client that has gone must not end the program with SIGPIPE.
            sent = ::sendmsg(static_cast<int>(socketDescriptor()), &message, flags);
        } while (sent < 0 && errno == EINTR);
        taken = sent > 0 ? sent : 0;
        countMoved(taken);
    }
#else
    Q_UNUSED(more);
#endif
    for (const QByteArrayView piece : pieces) {
        if (taken >= piece.size()) {
            taken -= piece.size();
            continue;
        }
        write(piece.data() + taken, piece.size() - taken);
        taken = 0;
    }
}

void ClientSocket::signalWhenWritable()
{
    // The system keeps one notifier of a kind per socket, and the socket's own is still on
    // while it reports bytes written: ours is switched on from the event loop.
    QMetaObject::invokeMethod(this, &ClientSocket::armWritableNotifier, Qt::QueuedConnection);
}

void ClientSocket::armWritableNotifier()
{
    if (state() != QAbstractSocket::ConnectedState || bytesToWrite() > 0)
        return;
    if (writableNotifier_) {
        writableNotifier_->setEnabled(true);
        return;
    }
    writableNotifier_ = new QSocketNotifier(socketDescriptor(), QSocketNotifier::Write, this);
    connect(writableNotifier_, &QSocketNotifier::activated, this, [this] {
        writableNotifier_->setEnabled(false);
        emit writable();
    });
    // The descriptor is gone once the socket is not connected.
    connect(this, &QAbstractSocket::stateChanged, writableNotifier_, [this](QAbstractSocket::SocketState now) {
        if (now != QAbstractSocket::ConnectedState)
            writableNotifier_->setEnabled(false);
    });
}

void ClientSocket::failSending(int systemError)
{
    const bool clientGone = systemError == EPIPE || systemError == ECONNRESET;
    setSocketError(clientGone ? QAbstractSocket::RemoteHostClosedError : QAbstractSocket::NetworkError);
    setErrorString(qt_error_string(systemError));
    emit errorOccurred(error());
    abort();
}
