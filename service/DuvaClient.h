#pragma once

#include "service/ClientSocket.h"
#include "service/DuvaClientHost.h"
#include "service/DuvaEvent.h"
#include "service/FileBody.h"
#include "service/HttpAnswer.h"
#include "service/RequestCollector.h"
#include "service/RequestDecision.h"
#include "service/RenewableTimeout.h"
#include "service/StaticFileCache.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

// Serves one TCP connection at a time for the server's pool: collects each request,
// answers it with a static file from the server's folder, with the host's dynamic answer
// or with a status page, and logs it. A small file is sent whole, from the server's cache
// while it is unchanged, with its header in the same system call; a larger one goes as the
// socket drains (FileBody), and one that shrinks meanwhile closes the connection, since
// its answer cannot be whole. Every answer is handed to the socket at once. The
// connection stays open for the next request unless the client asked to close it; a
// request already received behind the current one is taken up as soon as the current
// answer has gone.
//
// Each request must arrive within the server's RequestTimeoutMs of its first byte; a
// connection waiting for its next request is closed after IdleTimeoutMs or when the
// server needs its handler for a new connection, and one whose client takes nothing of
// an answer for IdleTimeoutMs is closed with the requests it sent behind it. A dynamic
// request whose client has closed before its document's turn is not served. A request
// whose framing a proxy could read otherwise (Transfer-Encoding, two different
// Content-Lengths, one that is not a plain decimal, a folded or control character in its
// lines, a header name that is not a token, a malformed version) is answered 400 and the
// connection closed, and one of an HTTP version other than 1.x is answered 505 so. Each
// of these closings is one line of the log.
class DuvaClient : public QObject {
    Q_OBJECT
public:
    DuvaClient(DuvaClientHost &server, QObject *parent);
    ~DuvaClient() override;

    bool InUse() const { return inUse_; }
    qint16 index() const { return index_; }
    void Init(qint16 IndexValue) { index_ = IndexValue; }
    void Accept(ClientSocket *connection);
    void Shutdown() { closeConnection(); }
    // Answers the complete request; called by the server when it is this handler's turn.
    // A dynamic request goes on to the server's documents, and is answered when its
    // document has run (documentAnswered); the connection's next request waits for that.
    void ProcessRequest();
    void documentAnswered(quint64 serial, const DynamicRequestArgs &args, const DuvaEvent &event);
    // The document of the connection numbered serial did not run: its client had closed
    // when its turn came (logged as one that left before its turn).
    void documentNotRun(quint64 serial);
    // The place, among all connections' requests, of the first bytes of the request this
    // handler collects or holds; a later place than one already noted is ignored.
    void noteArrival(quint64 place)
    {
        if (arrival_ == 0)
            arrival_ = place;
    }
    quint64 arrival() const { return arrival_; }
    // How many times bytes were read from the connection: the server tells by it whether a
    // socket it was told of has been read since.
    quint64 readsTaken() const { return readsTaken_; }

    // Holds a connection that has no part of a request yet and no answer to send.
    bool isIdle() const;
    // Reads what the system holds for the connection now, without waiting for the event
    // loop to tell: a request that has come is then no longer a slow one. False when
    // there was nothing to read.
    bool takeWaitingBytes();
    // Holds a connection that may be closed for a new one: not one whose complete request
    // waits for its turn or is being served, unless the client sent it behind an answer
    // (pipelined).
    bool mayGiveWay() const;
    // The bytes the connection moved in the last few seconds, and its age.
    qint64 recentlyMoved() const;
    qint64 msSinceAccepted() const;
    const QString &clientAddress() const { return remoteAddress_; }
    // Closes the connection so that a new one can have the handler.
    void giveWay();
    // The server's count of the event loop's turns when the connection was accepted.
    void noteAcceptedInTurn(quint64 turn) { acceptedInTurn_ = turn; }
    quint64 acceptedInTurn() const { return acceptedInTurn_; }

private:
    // Bytes the socket read into its own buffer, and bytes it leaves for this to read.
    void onDataArrival();
    void onReadable();
    // Reads what the system holds for the connection into the request: the bytes read.
    qint64 receive();
    void took(qint64 read, bool firstBytes);
    void onSendComplete();
    void onError(QAbstractSocket::SocketError error);
    void onClientClosed();
    void closeAsGoneBeforeItsTurn();
    void onIdleTimeout();
    void onRequestTimeout();

    void collectRequest();
    void waitForNextRequest();
    // Logs, as one line of the closing kind, why the connection is closed, and closes it.
    void closeBecause(const QString &reason);
    // Logs why the request is refused (counted with the same refusals from the same
    // client), answers it with the status (400, 505) and closes after that.
    void refuse(const QString &reason, const QString &statusText);
    // Logs the refusal so, and closes without an answer.
    void closeRefusing(const QString &reason);
    void logClosing(const QString &reason);
    void logRefusal(const QString &reason);
    DuvaEvent closingEvent(const QString &reason) const;
    void closeConnection();
    // False when the request was refused: its refusal stands for its line, which is left out.
    bool serveStaticFile(const QString &method, const QString &target);
    // Hands the request to the server's documents, or refuses it; a refusal stands for the
    // request's line, which is left out.
    void serveDynamic(const RequestDecision &decision, const DuvaEvent &event, quint64 firstBytes);
    // Logs the request's line, unless it is left out, and goes on with the connection.
    void endRequest(const DuvaEvent &event, bool logged = true);
    void finishAnswer();
    // Goes on with a large file's body; false while the socket is to take more of it first.
    bool sendFileBody();

    void SendStatus(const QString &statusText);
    void SendStatus(const QString &statusText, HttpAnswer::Connection connection);
    HttpAnswer::Connection connectionSaid() const;
    void SendDynamicResponse(double status, const QString &statusText, const QString &mime,
                             const QString &extraHeaders, const QByteArray &body);
    void SendFileHeader(qint64 length, const QString &path, qint64 modifiedSecond);
    QByteArray headerAfterDate(qint64 length, const QString &path, qint64 modifiedSecond) const;
    // The whole header of a static file, in head_.
    const QByteArray &fileHeader(const QByteArray &afterDate);
    // Hands the answer's bytes to the socket, which sends at once what the client can take.
    void send(QByteArrayView header, QByteArrayView body = {}, ClientSocket::More more = ClientSocket::More::None);
    // Sends a file the cache keeps (or is to keep), from its bytes or from the file opened.
    void sendKept(const StaticFileCache::File &kept, qint64 length, const QString &path);
    // Goes on with the answer (a large file's body) or ends it, when all of it so far has
    // gone.
    void answerSent();
    DuvaEvent connectionEvent() const;

    DuvaClientHost &server_;
    qint16 index_ = 0;
    bool inUse_ = false;
    QPointer<ClientSocket> wskClient;
    qintptr watchedDescriptor_ = -1;
    quint64 arrival_ = 0;
    quint64 readsTaken_ = 0;
    quint64 acceptedInTurn_ = 0;
    quint64 connectionSerial_ = 0;  // tells a connection from the next one on this handler
    QString remoteAddress_;
    bool fromLoopback_ = false;  // the client's address is a loopback one
    quint16 remotePort_ = 0;
    RequestCollector request_;
    QString httpVersion_;
    QByteArray head_;  // the answer's header, its room kept from answer to answer
    bool closeAfterAnswer_ = false;
    bool headRequest_ = false;
    bool answering_ = false;
    bool processing_ = false;
    bool awaitingDocument_ = false;  // the request's document has not answered yet
    std::shared_ptr<DocumentTurn> documentTurn_;  // while it has not begun
    bool sentBehindAnswer_ = false;  // the request in hand came while the one before was answered
    FileBody fileBody_;
    RenewableTimeout idleTimeout_;
    RenewableTimeout requestTimeout_;
};
