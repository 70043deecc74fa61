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

DuvaServer::DuvaServer(const ServerIdentity &identity, QObject *parent)
    : QObject(parent), vDirPath_(QDir::currentPath()), allowedOrigin_(identity.Origin)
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
        if (!chosen)
            chosen = handlerOfLongestIdle();
        // Every handler is busy with a request: the connection waits unanswered.
        if (!chosen)
            return;
        chosen->Accept(wskRequest.nextClient());
    }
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

DuvaClient *DuvaServer::handlerOfLongestIdle()
{
    DuvaClient *longest = nullptr;
    for (DuvaClient *client : std::as_const(gcClients))
        if (client->isIdle() && (!longest || client->idleNanoseconds() > longest->idleNanoseconds()))
            longest = client;
    if (longest)
        longest->makeRoom();
    return longest;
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
    // Earliest bytes first, whichever socket they came on.
    takeArrivals();
    std::stable_sort(readyClients_.begin(), readyClients_.end(),
                     [](const DuvaClient *a, const DuvaClient *b) { return a->arrival() < b->arrival(); });
    while (!readyClients_.isEmpty())
        readyClients_.dequeue()->ProcessRequest();
    serving_ = false;
}
