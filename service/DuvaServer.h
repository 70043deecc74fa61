#pragma once

#include "service/DuvaClientHost.h"
#include "service/Listener.h"
#include "service/LogBudget.h"
#include "service/PeerPace.h"
#include "service/RepeatedRefusals.h"
#include "service/ServerIdentity.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The HTTP server: one listening socket and a pool of connection handlers that grows on
// demand to MaxConnections and is never shrunk. Static files come from VDir; every other
// request the handlers cannot answer themselves goes to the host through DynamicRequest,
// and everything worth logging through LogEvent.
//
// A handler with a complete request joins a queue and the server lets the handlers
// process their requests in the order their first bytes came, whichever connection they
// came on, from the event loop between two of its turns, never inside a socket's signal.
// A turn serves the requests that were complete when it began: the next of those a client
// sent at once waits for the next turn, so that one client's many requests take turns
// with the other connections'.
// Documents (the dynamic requests) run one at a time on the thread of the object given to
// runDocumentsWith (the server's own by default), through DynamicRequest emitted there; of
// those that wait, the one whose request's first bytes came first runs next (DocumentQueue): the server's thread meanwhile goes on accepting, reading, refusing and
// serving static files. While a document runs, or waits for the operator, the documents
// after it wait in the server's queue.
//
// Nobody holds a handler for long without sending a request: a request must be complete
// within RequestTimeoutMs of its first byte, a connection that waits for its next request
// is closed after IdleTimeoutMs, and when every handler is taken a new connection takes
// the handler of another (idle, in the middle of its request or of an answer the client
// does not take, or holding requests the client sent behind an answer), so that peers that
// trickle their bytes, read nothing or keep requests waiting cannot shut out a normal
// client. The connection that gives way is, of those that have had their first chance to
// send (a turn of the event loop over the sockets since it was accepted), one of an
// address that keeps opening connections faster than it completes requests if there is
// one, else the one that moved fewest bytes in the last seconds; a new connection of such
// an address makes room only among its like, or is refused. The connections of one
// other machine hold at most MaxHandlersPerPeer handlers, and those of all other machines
// together at most half of MaxConnections: the rest stay for the workstation's own
// pages, whatever comes from the network.
//
// A refusal that one client gets again and again is logged once and then counted, one
// line with the count every RefusalSummaryMs, and one client's refusals of ever new texts
// become a count of the same kind beyond a few lines a period (RepeatedRefusals), so that
// a flood of them adds a few lines. So do the idle connections closed to make room.
//
// The handlers know the server only as their DuvaClientHost.
class DuvaServer : public QObject, public DuvaClientHost {
    Q_OBJECT
public:
    static constexpr int AlreadyListening = static_cast<int>(0x8004A700u);
    static constexpr int MaxConnectionsOutOfRange = static_cast<int>(0x8004A702u);
    static constexpr int VDirWhileListening = static_cast<int>(0x8004A704u);
    // The most handlers the connections from one other machine hold at a time.
    static constexpr qsizetype MaxHandlersPerPeer = 8;
    // How long a new connection is closed for another only when no older one can be.
    static constexpr qint64 GraceMs = 1000;
    static constexpr int RefusalSummaryMs = 60000;
    // How soon connections that wait are looked at again when the handlers that could make
    // room for them have not had their first chance yet.
    static constexpr int FirstChanceRetryMs = 5;
    static constexpr int ListenBacklog = 4096;
    // How many times a turn takes the list of sockets that bytes came to before it serves.
    static constexpr int ArrivalRounds = 4;

    explicit DuvaServer(const ServerIdentity &identity = {}, QObject *parent = nullptr);

    int Port() const { return port_; }
    void setPort(int port) { port_ = port; }
    qint16 MaxConnections() const { return maxConnections_; }
    void setMaxConnections(int count);
    QString DefaultPage() const override { return QStringLiteral("index.htm"); }
    QString VDir() const { return vDir_; }
    void setVDir(const QString &directory);
    QString VDirPath() const override { return vDirPath_; }
    QString ServerHeader() const override { return serverHeader_; }
    OriginPolicy originPolicy() const override;
    // How long a connection may wait for its next request, or for the client to take
    // more of an answer, before it is closed.
    int IdleTimeoutMs() const override { return idleTimeoutMs_; }
    void setIdleTimeoutMs(int ms) { idleTimeoutMs_ = ms; }
    // How long a request (line, headers and body) may take to arrive, from its first byte.
    int RequestTimeoutMs() const override { return requestTimeoutMs_; }
    void setRequestTimeoutMs(int ms) { requestTimeoutMs_ = ms; }
    // How often the refusals counted are summed up in the log.
    void setRefusalSummaryMs(int ms) { refusalSummary_.setInterval(ms); }

    bool isListening() const { return wskRequest.isListening(); }
    // A port of 0 or more replaces Port first; an empty adapter address binds all adapters.
    // Raises a Failure when already listening or when the port cannot be bound; logs
    // "DuvaServer service started" once it listens.
    void StartListening(int port = -1, const QString &AdapterIP = QString());
    void StopListening();

    qsizetype poolSize() const { return gcClients.size(); }
    // Documents run on context's thread, emitting DynamicRequest there; context outlives
    // the server.
    void runDocumentsWith(QObject *context) { documentContext_ = context; }

protected:
    bool eventFilter(QObject *, QEvent *event) override;

signals:
    void DynamicRequest(DynamicRequestArgs &args);
    void LogEvent(const DuvaEvent &event, int ClientIndex);

private:
    // Called by the handlers only.
    StaticFileCache &fileCache() override { return fileCache_; }
    StaticFolder &staticFolder() override { return staticFolder_; }
    ArrivalOrder &arrivals() override { return arrivals_; }
    void RaiseDynamicRequest(DocumentQueue::Document document) override;
    void RaiseLogEvent(const DuvaEvent &event, qint16 index) override;
    void logRefusal(const DuvaEvent &event, qint16 index) override;
    void firstBytesRead(DuvaClient *client) override;
    void requestReady(DuvaClient *client) override;
    void clientIdle(DuvaClient *client) override;

    void acceptPendingConnections();
    DuvaClient *freeHandler();
    // Which connections may be chosen to make room: any, those of one address, or those
    // of other machines.
    struct Among {
        enum class Kind { Any, Peer, OtherMachines } kind = Kind::Any;
        QString peer;
        bool holds(const DuvaClient &client) const;
    };
    // The handler whose connection is to make room for a new one (among those given), or
    // one that has just become free; none when no connection may give way.
    DuvaClient *handlerToGiveWay(const Among &among);
    DuvaClient *slowestHandler(const Among &among) const;
    // The handler a connection from peer takes, within the shares of other machines: a
    // free one or one whose connection gives way; none, with the reason, when it has to be
    // refused.
    DuvaClient *handlerFor(const QString &peer, DuvaClient *general, QString &refusal);
    qsizetype handlersHeld(const Among &among) const;
    // The connection has not yet been offered a read since it was accepted.
    bool awaitsFirstChance(const DuvaClient &client) const;
    qsizetype otherMachinesShare() const { return std::max(1, maxConnections_ / 2); }
    void summarizeRefusals();
    void refuseConnection(ClientSocket *connection, const QString &reason);
    void onListenerError(QAbstractSocket::SocketError error);
    void endTurn(bool goingToWait);
    void takeArrivals();
    void readNotedArrivals();
    void serveReadyClients();
    // On the documents' thread: runs the documents that wait, one after the other.
    void runDocuments();
    void takeAnswers(bool goingToWait);
    void wakeDocuments();
    void documentDone(const DocumentQueue::Document &document);
    // Lets the connection's notifiers tell the server before a socket reads its bytes,
    // where no filter of the application's sees them (a thread other than the main one).
    void watchBeforeReading(ClientSocket *connection);

    Listener wskRequest;
    PeerPace pace_;
    RepeatedRefusals refusals_;
    QTimer refusalSummary_;
    QTimer firstChances_;
    quint64 turns_ = 0;  // ends of a turn of the event loop
    QList<DuvaClient *> gcClients;
    QQueue<DuvaClient *> readyClients_;
    StaticFileCache fileCache_;
    StaticFolder staticFolder_;
    ArrivalOrder arrivals_;
    quint64 arrivalCount_ = 0;
    bool arrivalsTaken_ = false;
    std::vector<std::pair<DuvaClient *, quint64>> notedBeforeReading_;
    bool serving_ = false;
    bool documentsToWake_ = false;
    // Shared with the documents' thread, which may still hold it when the server has gone.
    std::shared_ptr<DocumentQueue> documents_ = std::make_shared<DocumentQueue>();
    std::vector<DocumentQueue::Document> answers_;
    QObject *documentContext_ = this;

    int port_ = 1237;
    qint16 maxConnections_ = 32;
    QString vDir_;
    QString vDirPath_;
    QString serverHeader_;
    QString allowedOrigin_;
    QStringList hostNames_;
    int idleTimeoutMs_ = 60000;
    int requestTimeoutMs_ = 10000;
};
