#pragma once

#include <QByteArrayView>
#include <QSocketNotifier>
#include <QString>
#include <QTcpSocket>

#include "service/TrafficMeter.h"

#include <initializer_list>

// One accepted connection, with the client's address and port as they were when the
// listener accepted it: a socket forgets its peer once the peer has closed, and a
// connection that waited for a free handler may have been closed by then.
class ClientSocket : public QTcpSocket {
    Q_OBJECT
public:
    using QTcpSocket::QTcpSocket;

    // Takes over an accepted socket and notes who the client is.
    void adopt(qintptr descriptor);
    // The address in its IPv4 form where it has one; "unknown" for a client that reset the
    // connection before it was accepted.
    QString clientAddress() const { return clientAddress_; }
    quint16 clientPort() const { return clientPort_; }
    // What the system holds for the socket that the socket has not read yet (the event
    // loop may not have run since it came).
    enum class Pending { Nothing, Bytes, Closed };
    Pending pending() const;
    // Looks at the next byte the system holds for a socket without taking it: none at all,
    // as opposed to none yet, means the peer has closed (or reset) the connection.
    static Pending peek(qintptr descriptor);
    // Sends the pieces, in order, with one call of the system while nothing written before
    // still waits: no copy of them is made for what the system takes at once. The rest
    // waits in the socket's buffer and leaves as the client takes it; a failure is the
    // socket's to report, as for any write. With More::Follows the system holds back a last
    // part short of a segment for what is sent next (a file's body handed to it), so that
    // both leave together.
    enum class More { None, Follows };
    void writeNow(std::initializer_list<QByteArrayView> pieces, More more = More::None);
    // Counts bytes received from the client, or sent to it past the socket (a file handed
    // to the system), for recentlyMoved; what the socket sends itself is counted already.
    void countMoved(qint64 bytes);
    // The bytes received and sent in the last few seconds.
    qint64 recentlyMoved() const;
    // How long ago the listener accepted the connection.
    qint64 msSinceAccepted() const;
    // A steady clock's milliseconds (CoarseClock), the time of the counts.
    static qint64 nowMs();
    // Emits writable once the system takes more for the socket, for bytes sent past the
    // socket's own buffer (a file handed to the system).
    void signalWhenWritable();
    // Reports a failed send of bytes that went past the socket's buffer as the socket
    // reports its own failed writes (errorOccurred, then the connection aborted).
    void failSending(int systemError);
    // Takes what the system holds for the socket, up to most bytes, with one call of the
    // system: how many came; 0 when none has come yet; -1 when the peer has closed or the
    // connection failed, which the socket then finds out itself as it always does. Only
    // once the socket's own buffer is empty (bytesAvailable), whose bytes came first.
    qint64 receive(char *into, qint64 most);

signals:
    void writable();
    // The system has bytes for the socket, and the socket's own buffer none: the slot
    // takes them with receive(). The socket's own reading would ask how many wait, read
    // them into its buffer and signal readyRead: two calls of the system and a copy. It
    // still reads what comes while its buffer holds bytes, and a socket whose slot
    // receives nothing.
    void readable();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void armWritableNotifier();
    void watchReadNotifier(qintptr descriptor);

    QString clientAddress_;
    quint16 clientPort_ = 0;
    qint64 acceptedAtMs_ = 0;
    TrafficMeter traffic_;
    QSocketNotifier *writableNotifier_ = nullptr;
    // The socket's own notifier of bytes to read, where one is found; and what the slots of
    // readable() did with receive() at its latest signal.
    QObject *readNotifier_ = nullptr;
    bool received_ = false;
    bool leftToSocket_ = false;
};
