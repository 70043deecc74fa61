#pragma once

#include "tests/support/Patience.h"

#include <QByteArray>
#include <QtGlobal>

// A client on the system's own socket calls, for what a QTcpSocket does not do: it reads
// only when asked, so with its small receive buffer the system soon takes no more of the
// answers for it; it can reset its connection. Its waits do not run the event loop: it
// talks to the program under test, or stalls a server in this process.
class SystemSocketClient {
public:
    static constexpr int ReceiveBufferBytes = 4096;

    explicit SystemSocketClient(quint16 port);
    ~SystemSocketClient();
    SystemSocketClient(const SystemSocketClient &) = delete;
    SystemSocketClient &operator=(const SystemSocketClient &) = delete;

    bool send(const QByteArray &bytes) const;
    // What arrives next (up to 64 KiB), waiting up to timeoutMs; empty when the server has
    // closed the connection (closedByServer) or sent nothing in time.
    QByteArray receive(int timeoutMs = Patience::UntilHungMs);
    bool closedByServer() const { return closedByServer_; }
    // Closes with a reset instead of the orderly end.
    void reset();
    // Ends its side only (what it sent is all it sends), still taking what comes.
    void finishSending() const;

private:
    int fd_;
    bool connected_ = false;
    bool closedByServer_ = false;
};
