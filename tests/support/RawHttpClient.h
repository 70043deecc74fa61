#pragma once

#include "tests/support/HttpResponse.h"
#include "tests/support/Patience.h"

#include <QByteArray>
#include <QTcpSocket>

// A test's side of one TCP connection to the server, speaking raw bytes. Every wait runs
// the event loop, so it works against a server in the same process as well as against
// the program under test.
class RawHttpClient {
public:
    static constexpr int DefaultTimeoutMs = Patience::UntilHungMs;

    bool connectTo(quint16 port, int timeoutMs = DefaultTimeoutMs);
    void send(const QByteArray &bytes);
    // The next whole answer (header and Content-Length bytes of body; no body for a
    // HEAD); an invalid response when none arrives in time.
    HttpResponse readResponse(bool expectBody = true, int timeoutMs = DefaultTimeoutMs);
    // Sends a GET of target with the extra header lines and reads its answer.
    HttpResponse get(const QByteArray &target, const QByteArray &headerLines = {});
    // The Host header line of a request to this workstation's port.
    static QByteArray hostLine(quint16 port);
    // True when the server closes the connection in time.
    bool waitForClose(int timeoutMs = DefaultTimeoutMs);
    // True when no byte arrives (and the connection stays open) for the whole time.
    bool staysSilentFor(int ms);
    bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    // Bytes received and not yet taken by readResponse.
    QByteArray unread();

private:
    void pull();

    QTcpSocket socket_;
    QByteArray buffer_;
};
