#include "service/ClientSocket.h"

#include <QHostAddress>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/socket.h>
#endif

namespace {

QString addressText(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

// Looks at the next byte the system holds for the socket without taking it: none at
// all, as opposed to none yet, means the peer has closed (or reset) the connection.
ClientSocket::Pending peekAt(qintptr descriptor)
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

} // namespace

void ClientSocket::adopt(qintptr descriptor)
{
    setSocketDescriptor(descriptor);
    // A client that reset its connection before the accept has no address any more; the
    // system's accept gave it, but the listener does not pass it on.
    clientAddress_ = peerAddress().isNull() ? QStringLiteral("unknown") : addressText(peerAddress());
    clientPort_ = peerPort();
}

ClientSocket::Pending ClientSocket::pending() const
{
    return state() == QAbstractSocket::ConnectedState ? peekAt(socketDescriptor()) : Pending::Closed;
}

bool ClientSocket::clientHasClosed() const
{
    return pending() == Pending::Closed;
}
