/*
 * Blocking system calls on one loopback connection, opened in the constructor and closed by the
 * destructor unless reset() has already done it. When the connect fails, send and receive give up
 * at once.
 */
#include "tests/support/SystemSocketClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SystemSocketClient::SystemSocketClient(quint16 port) : fd_(::socket(AF_INET, SOCK_STREAM, 0))
{
    // Set before connecting, since the handshake already settles how TCP will scale its window.
    const int bufferBytes = ReceiveBufferBytes;
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
}

SystemSocketClient::~SystemSocketClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool SystemSocketClient::send(const QByteArray &bytes) const
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process.
    return connected_ && ::send(fd_, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
}

QByteArray SystemSocketClient::receive(int timeoutMs)
{
    pollfd readable{fd_, POLLIN, 0};
    if (!connected_ || ::poll(&readable, 1, timeoutMs) != 1)
        return {};
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    const ssize_t got = ::recv(fd_, bytes.data(), bytes.size(), 0);
    // Zero is the orderly end and -1 an error such as a reset.
    closedByServer_ = got <= 0;
    bytes.resize(got > 0 ? got : 0);
    return bytes;
}

void SystemSocketClient::finishSending() const
{
    ::shutdown(fd_, SHUT_WR);
}

void SystemSocketClient::reset()
{
    // Lingering for zero seconds makes close() send a reset.
    const linger abort{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd_);
    fd_ = -1;
}
