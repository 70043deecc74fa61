#include "service/DuvaServer.h"

#include "service/DuvaClient.h"
#include "service/ResolvePath.h"
#include "text/Failure.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHostAddress>

#include <algorithm>
#include <tuple>

DuvaServer::DuvaServer(const ServerIdentity &identity, QObject *parent)
    : QObject(parent), vDirPath_(QDir::currentPath()), allowedOrigin_(identity.Origin),
      hostNames_(identity.HostNames)
{
    serverHeader_ = QStringLiteral("Server:@norwiks1.7\r\nX-Powered-By:") + identity.Banner
                  + QStringLiteral("\r\nX-MESSAGE:Selamat menunaikan ibadah puasa\r\nAccess-Control-Allow-Origin: ")
                  + identity.Origin;
    gcClients.append(new DuvaClient(*this, this));
    gcClients.first()->Init(0);
    connect(&wskRequest, &QTcpServer::newConnection, this, &DuvaServer::acceptPendingConnections);
    connect(&wskRequest, &QTcpServer::acceptError, this, &DuvaServer::onListenerError);
    // Requests are taken up between two turns of whatever event loop runs: a loop that
    // waits says aboutToBlock, one that only polls says awake, and neither is inside a
    // socket's own signal. This costs no wake-up of the loop per request.
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &DuvaServer::endTurn);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &DuvaServer::endTurn);
    }
    // The order the bytes came in is taken before the first socket of a turn reads them:
    // the system lists only sockets with bytes still unread.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool DuvaServer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::SockAct && !arrivalsTaken_) {
        arrivalsTaken_ = true;
        takeArrivals();
    }
    return false;
}

void DuvaServer::endTurn()
{
    arrivalsTaken_ = false;
    serveReadyClients();
}

void DuvaServer::takeArrivals()
{
    arrivals_.take([this](DuvaClient *client) { client->noteArrival(++arrivalCount_); });
}

void DuvaServer::setMaxConnections(int count)
{
    if (count < 1 || count > 1000)
        throw Failure(QStringLiteral("MaxConnections must be 1 to 1000"), MaxConnectionsOutOfRange);
    maxConnections_ = static_cast<qint16>(count);
}

void DuvaServer::setVDir(const QString &directory)
{
    if (isListening())
        throw Failure(QStringLiteral("Can't change VDir while listening"), VDirWhileListening);
    vDir_ = directory;
    vDirPath_ = directory.isEmpty() ? QDir::currentPath() : ResolvePath(directory);
}

void DuvaServer::StartListening(int port, const QString &AdapterIP)
{
    if (port >= 0)
        port_ = port;
    if (isListening())
        throw Failure(QStringLiteral("Already listening"), AlreadyListening);
    const QHostAddress address = AdapterIP.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(AdapterIP);
    // Connections that wait for a handler wait in the system's queue; a short one drops
    // a normal client's connection while many others are on their way.
    wskRequest.setListenBacklogSize(ListenBacklog);
    if (!wskRequest.listen(address, static_cast<quint16>(port_)))
        throw Failure(QStringLiteral("Cannot listen on port %1: %2").arg(port_).arg(wskRequest.errorString()));
    // Only a listener that is bound is logged as started: a start that failed is no start.
    DuvaEvent started;
    started.EventType = DuvaEvent::Service;
    started.EventSubtype = 0;
    started.IP = AdapterIP;
    started.Port = port_;
    started.Text = QStringLiteral("DuvaServer service started");
    RaiseLogEvent(started, -1);
}

void DuvaServer::StopListening()
{
    wskRequest.close();
    for (DuvaClient *client : std::as_const(gcClients))
        if (client->InUse())
            client->Shutdown();
    DuvaEvent stopped;
    stopped.EventType = DuvaEvent::Service;
    stopped.EventSubtype = 1;
    stopped.Text = QStringLiteral("DuvaServer service stopped");
    RaiseLogEvent(stopped, -1);
}

void DuvaServer::acceptPendingConnections()
{
    while (wskRequest.hasPendingConnections()) {
        DuvaClient *chosen = freeHandler();
        DuvaClient *givingWay = chosen ? nullptr : handlerToGiveWay();
        // Every handler holds a request that waits for its turn or is served: the
        // connections wait unanswered.
        if (!chosen && !givingWay)
            return;
        ClientSocket *connection = wskRequest.nextClient();
        const QString peer = connection->clientAddress();
        if (handlersHeldBy(peer) >= MaxHandlersPerPeer) {
            chosen = nullptr;
            givingWay = handlerToGiveWay(peer);
            if (!givingWay) {
                refuseConnection(connection, QStringLiteral("Peer holds %1 connections already").arg(MaxHandlersPerPeer));
                continue;
            }
        }
        if (givingWay) {
            if (givingWay->InUse())
                givingWay->giveWay();
            chosen = givingWay;
        }
        chosen->Accept(connection);
    }
}

qsizetype DuvaServer::handlersHeldBy(const QString &peer) const
{
    // Every local program is the workstation's own; only other machines are counted.
    if (QHostAddress(peer).isLoopback())
        return 0;
    return std::count_if(gcClients.cbegin(), gcClients.cend(), [&](const DuvaClient *client) {
        return client->InUse() && client->clientAddress() == peer;
    });
}

void DuvaServer::refuseConnection(ClientSocket *connection, const QString &reason)
{
    DuvaEvent event;
    event.EventType = DuvaEvent::Request;
    event.EventSubtype = DuvaEvent::Closed;
    event.Method = QStringLiteral("ERROR");
    event.IP = connection->clientAddress();
    event.Port = connection->clientPort();
    event.Text = reason;
    connection->abort();
    connection->deleteLater();
    RaiseLogEvent(event, -1);
}


DuvaClient *DuvaServer::freeHandler()
{
    for (DuvaClient *client : std::as_const(gcClients))
        if (!client->InUse())
            return client;
    if (gcClients.size() >= maxConnections_)
        return nullptr;
    auto *created = new DuvaClient(*this, this);
    created->Init(static_cast<qint16>(gcClients.size()));
    gcClients.append(created);
    return created;
}

DuvaClient *DuvaServer::handlerToGiveWay(const QString &peer)
{
    // Bytes the system holds for the slowest may have come since the event loop last
    // looked, and complete its request: it is judged again with them, once for each.
    // Bytes that end its connection (a refused request) leave its handler free, and
    // nobody else need give way.
    for (qsizetype judged = 0; judged < gcClients.size(); ++judged) {
        DuvaClient *slowest = slowestHandler(peer);
        if (!slowest || !slowest->takeWaitingBytes() || !slowest->InUse())
            return slowest;
    }
    return slowestHandler(peer);
}

DuvaClient *DuvaServer::slowestHandler(const QString &peer) const
{
    // The connection that moved fewest bytes of late; a connection younger than a second
    // only when there is no older one, so that a new client has the time to send its
    // request; of equals, the oldest.
    const auto rank = [](const DuvaClient *client) {
        return std::tuple(client->msSinceAccepted() < GraceMs, client->recentlyMoved(), -client->msSinceAccepted());
    };
    DuvaClient *slowest = nullptr;
    auto slowestRank = std::tuple(true, qint64(0), qint64(0));
    for (DuvaClient *client : std::as_const(gcClients)) {
        if (!client->mayGiveWay() || (!peer.isEmpty() && client->clientAddress() != peer))
            continue;
        const auto clientRank = rank(client);
        if (!slowest || clientRank < slowestRank) {
            slowest = client;
            slowestRank = clientRank;
        }
    }
    return slowest;
}

OriginPolicy DuvaServer::originPolicy() const
{
    return {allowedOrigin_, hostNames_, wskRequest.serverPort()};
}

void DuvaServer::onListenerError(QAbstractSocket::SocketError error)
{
    const QString description = wskRequest.errorString();
    wskRequest.close();
    DuvaEvent event;
    event.EventType = DuvaEvent::SocketError;
    event.EventSubtype = static_cast<int>(error);
    event.Text = description;
    RaiseLogEvent(event, -1);
}

void DuvaServer::RaiseDynamicRequest(DynamicRequestArgs &args)
{
    emit DynamicRequest(args);
}

void DuvaServer::RaiseLogEvent(const DuvaEvent &event, qint16 index)
{
    emit LogEvent(event, index);
}

void DuvaServer::requestReady(DuvaClient *client)
{
    // Processing starts from the event loop, never from inside a socket's own signal, so
    // that a dispatcher's nested event loop cannot delete a socket under its caller.
    // Bytes the system did not list came to light only now.
    client->noteArrival(++arrivalCount_);
    if (!readyClients_.contains(client))
        readyClients_.enqueue(client);
}

void DuvaServer::clientIdle(DuvaClient *client)
{
    readyClients_.removeAll(client);
    QMetaObject::invokeMethod(this, &DuvaServer::acceptPendingConnections, Qt::QueuedConnection);
}

void DuvaServer::serveReadyClients()
{
    if (serving_ || readyClients_.isEmpty())
        return;
    serving_ = true;
    // Earliest bytes first, whichever socket they came on. Bytes that came while the
    // requests before were served are read now, so that a request they complete takes its
    // place before the next of a client that sent many at once, whatever order the event
    // loop would read the sockets in.
    arrivals_.take([this](DuvaClient *client) {
        client->noteArrival(++arrivalCount_);
        client->takeWaitingBytes();
    });
    std::stable_sort(readyClients_.begin(), readyClients_.end(),
                     [](const DuvaClient *a, const DuvaClient *b) { return a->arrival() < b->arrival(); });
    // Only the requests that were ready when the turn began: one that completes meanwhile
    // (the next of a client that sent many at once) waits until the sockets have been read
    // again, so that such a client cannot hold off every other connection until all its
    // requests are served.
    const quint64 turnBegan = arrivalCount_;
    while (!readyClients_.isEmpty() && readyClients_.head()->arrival() <= turnBegan)
        readyClients_.dequeue()->ProcessRequest();
    serving_ = false;
    // Nothing else may wake the event loop for those that wait.
    if (!readyClients_.isEmpty())
        QMetaObject::invokeMethod(this, &DuvaServer::serveReadyClients, Qt::QueuedConnection);
    // The handlers served may now give way to connections that waited for one.
    if (wskRequest.hasPendingConnections())
        acceptPendingConnections();
}
