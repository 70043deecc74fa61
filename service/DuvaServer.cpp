#include "service/DuvaServer.h"

#include "service/DuvaClient.h"
#include "service/ResolvePath.h"
#include "text/Failure.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHostAddress>
#include <QSocketNotifier>

#include <algorithm>
#include <tuple>

DuvaServer::DuvaServer(const ServerIdentity &identity, QObject *parent)
    : QObject(parent), vDirPath_(QDir::currentPath()), allowedOrigin_(identity.Origin),
      hostNames_(identity.HostNames)
{
    serverHeader_ = QStringLiteral("Server:@norwiks1.7\r\nX-Powered-By:") + identity.Banner
                  + QStringLiteral("\r\nX-MESSAGE:Selamat menunaikan ibadah puasa\r\nAccess-Control-Allow-Origin: ")
                  + identity.Origin;
    staticFolder_.setPath(vDirPath_);
    refusalSummary_.setInterval(RefusalSummaryMs);
    firstChances_.setSingleShot(true);
    firstChances_.setInterval(FirstChanceRetryMs);
    connect(&firstChances_, &QTimer::timeout, this, &DuvaServer::acceptPendingConnections);
    connect(&refusalSummary_, &QTimer::timeout, this, &DuvaServer::summarizeRefusals);
    gcClients.append(new DuvaClient(*this, this));
    gcClients.first()->Init(0);
    connect(&wskRequest, &QTcpServer::newConnection, this, &DuvaServer::acceptPendingConnections);
    connect(&wskRequest, &QTcpServer::acceptError, this, &DuvaServer::onListenerError);
    // Requests are taken up between two turns of whatever event loop runs: a loop that
    // waits says aboutToBlock, one that only polls says awake, and neither is inside a
    // socket's own signal. This costs no wake-up of the loop per request.
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { endTurn(true); });
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { endTurn(false); });
    }
    // The order the bytes came in is taken before the first socket of a turn reads them:
    // the system lists only sockets with bytes still unread.
    if (QCoreApplication *application = QCoreApplication::instance(); application && application->thread() == thread())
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

void DuvaServer::endTurn(bool goingToWait)
{
    ++turns_;
    arrivalsTaken_ = false;
    staticFolder_.lookAgain();
    takeAnswers(goingToWait);
    serveReadyClients();
}

void DuvaServer::takeArrivals()
{
    arrivals_.take([this](DuvaClient *client) {
        client->noteArrival(++arrivalCount_);
        notedBeforeReading_.emplace_back(client, client->readsTaken());
    });
}

void DuvaServer::readNotedArrivals()
{
    // Bytes that came after the event loop looked at the sockets are on the list all the
    // same, and the list tells of them only once: read them now, or they would wait for
    // the loop's next look, a whole turn later.
    for (const auto &[client, readsWhenNoted] : notedBeforeReading_)
        if (client->readsTaken() == readsWhenNoted)
            client->takeWaitingBytes();
    notedBeforeReading_.clear();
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
    staticFolder_.setPath(vDirPath_);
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
    // Each connection's shutdown withdraws the document it waits for.
    for (DuvaClient *client : std::as_const(gcClients))
        if (client->InUse())
            client->Shutdown();
    summarizeRefusals();
    DuvaEvent stopped;
    stopped.EventType = DuvaEvent::Service;
    stopped.EventSubtype = 1;
    stopped.Text = QStringLiteral("DuvaServer service stopped");
    RaiseLogEvent(stopped, -1);
}

void DuvaServer::acceptPendingConnections()
{
    while (wskRequest.hasPendingConnections()) {
        DuvaClient *general = freeHandler();
        if (!general)
            general = handlerToGiveWay(Among{});
        // Every handler holds a request that waits for its turn or is served, or a
        // connection that has not had its first chance: the connections wait unanswered,
        // and are looked at again once the newest have had theirs.
        if (!general) {
            if (std::any_of(gcClients.cbegin(), gcClients.cend(),
                            [this](const DuvaClient *client) { return awaitsFirstChance(*client); }))
                firstChances_.start();
            return;
        }
        ClientSocket *connection = wskRequest.nextClient();
        const QString peer = connection->clientAddress();
        pace_.opened(peer, ClientSocket::nowMs());
        QString refusal;
        DuvaClient *chosen = handlerFor(peer, general, refusal);
        // An address that floods takes the handler of no connection but a flooding one's.
        const qint64 now = ClientSocket::nowMs();
        if (chosen && chosen->InUse() && pace_.opensFasterThanItCompletes(peer, now)
            && !pace_.opensFasterThanItCompletes(chosen->clientAddress(), now)) {
            chosen = nullptr;
            refusal = QStringLiteral("Peer opens connections faster than it completes requests");
        }
        if (!chosen) {
            refuseConnection(connection, refusal);
            continue;
        }
        if (chosen->InUse())
            chosen->giveWay();
        watchBeforeReading(connection);
        chosen->Accept(connection);
        chosen->noteAcceptedInTurn(turns_);
    }
}

DuvaClient *DuvaServer::handlerFor(const QString &peer, DuvaClient *general, QString &refusal)
{
    // Every local program is the workstation's own; only other machines are held to shares.
    if (QHostAddress(peer).isLoopback())
        return general;
    const Among ofPeer{Among::Kind::Peer, peer};
    if (handlersHeld(ofPeer) >= MaxHandlersPerPeer) {
        refusal = QStringLiteral("Peer holds %1 connections already").arg(MaxHandlersPerPeer);
        return handlerToGiveWay(ofPeer);
    }
    const Among otherMachines{Among::Kind::OtherMachines, {}};
    if (handlersHeld(otherMachines) >= otherMachinesShare()) {
        refusal = QStringLiteral("Other machines hold %1 connections already").arg(otherMachinesShare());
        return handlerToGiveWay(otherMachines);
    }
    return general;
}

bool DuvaServer::Among::holds(const DuvaClient &client) const
{
    switch (kind) {
    case Kind::Any:
        return true;
    case Kind::Peer:
        return client.clientAddress() == peer;
    case Kind::OtherMachines:
        return !QHostAddress(client.clientAddress()).isLoopback();
    }
    return false;
}

qsizetype DuvaServer::handlersHeld(const Among &among) const
{
    return std::count_if(gcClients.cbegin(), gcClients.cend(),
                         [&](const DuvaClient *client) { return client->InUse() && among.holds(*client); });
}

void DuvaServer::refuseConnection(ClientSocket *connection, const QString &reason)
{
    DuvaEvent event = DuvaEvent::closing(connection->clientAddress(), reason);
    event.Port = connection->clientPort();
    connection->abort();
    connection->deleteLater();
    logRefusal(event, -1);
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

DuvaClient *DuvaServer::handlerToGiveWay(const Among &among)
{
    // Bytes the system holds for the slowest may have come since the event loop last
    // looked, and complete its request: it is judged again with them, once for each.
    // Bytes that end its connection (a refused request) leave its handler free, and
    // nobody else need give way.
    for (qsizetype judged = 0; judged < gcClients.size(); ++judged) {
        DuvaClient *slowest = slowestHandler(among);
        if (!slowest || !slowest->takeWaitingBytes() || !slowest->InUse())
            return slowest;
    }
    return slowestHandler(among);
}

DuvaClient *DuvaServer::slowestHandler(const Among &among) const
{
    // Never one that has not yet been offered a read of its socket: a client that has just
    // connected may not have had the time to send its request. The event loop has offered
    // it once it has waited (or polled) and woken again since the accept, and gone through
    // what it woke for: three ends of a turn. Of the others, a
    // connection of an address that floods before any other; then the one that moved
    // fewest bytes of late; one younger than a second only when there is no older one,
    // so that a new client has the time to send its request; of equals, the oldest.
    const qint64 now = ClientSocket::nowMs();
    const auto rank = [&](const DuvaClient *client) {
        return std::tuple(!pace_.opensFasterThanItCompletes(client->clientAddress(), now),
                          client->msSinceAccepted() < GraceMs, client->recentlyMoved(), -client->msSinceAccepted());
    };
    DuvaClient *slowest = nullptr;
    auto slowestRank = std::tuple(true, true, qint64(0), qint64(0));
    for (DuvaClient *client : std::as_const(gcClients)) {
        if (!client->mayGiveWay() || !among.holds(*client) || awaitsFirstChance(*client))
            continue;
        const auto clientRank = rank(client);
        if (!slowest || clientRank < slowestRank) {
            slowest = client;
            slowestRank = clientRank;
        }
    }
    return slowest;
}

bool DuvaServer::awaitsFirstChance(const DuvaClient &client) const
{
    return client.InUse() && client.acceptedInTurn() + 3 > turns_;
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

void DuvaServer::watchBeforeReading(ClientSocket *connection)
{
    if (QCoreApplication *application = QCoreApplication::instance(); application && application->thread() == thread())
        return;
    for (QSocketNotifier *notifier : connection->findChildren<QSocketNotifier *>())
        notifier->installEventFilter(this);
}

void DuvaServer::RaiseDynamicRequest(DocumentQueue::Document document)
{
    // The document's context outlives the server, and the server outlives its answers
    // only while its thread runs: answers posted to a server gone are dropped with it.
    documentsToWake_ = documents_->add(std::move(document)) || documentsToWake_;
    if (!serving_)
        wakeDocuments();
}

void DuvaServer::wakeDocuments()
{
    // Once for all the documents a turn handed over: woken at the first, the documents'
    // thread would take that one alone while the turn goes on.
    if (std::exchange(documentsToWake_, false))
        QMetaObject::invokeMethod(documentContext_, [this] { runDocuments(); }, Qt::QueuedConnection);
}

void DuvaServer::runDocuments()
{
    while (std::optional<DocumentQueue::Document> document = documents_->next()) {
        document->ran = document->turn->take();
        if (document->ran)
            emit DynamicRequest(document->args);
        if (documents_->answer(std::move(*document)))
            QMetaObject::invokeMethod(this, [this] { takeAnswers(false); }, Qt::QueuedConnection);
    }
}

void DuvaServer::takeAnswers(bool goingToWait)
{
    documents_->takeAnswers(answers_, goingToWait);
    if (answers_.empty())
        return;
    for (const DocumentQueue::Document &document : answers_)
        documentDone(document);
    answers_.clear();
    // Handlers answered, with the next request of their clients still to be served, may
    // give way to connections that wait for one, before those requests take them again.
    if (wskRequest.hasPendingConnections())
        acceptPendingConnections();
}

void DuvaServer::documentDone(const DocumentQueue::Document &document)
{
    if (!document.client)
        return;
    if (document.ran)
        document.client->documentAnswered(document.serial, document.args, document.event);
    else
        document.client->documentNotRun(document.serial);
}

void DuvaServer::RaiseLogEvent(const DuvaEvent &event, qint16 index)
{
    emit LogEvent(event, index);
}

void DuvaServer::logRefusal(const DuvaEvent &event, qint16 index)
{
    if (!refusalSummary_.isActive())
        refusalSummary_.start();
    DuvaEvent refusal = event;
    if (refusals_.admit(refusal))
        RaiseLogEvent(refusal, index);
}

void DuvaServer::summarizeRefusals()
{
    for (const DuvaEvent &summary : refusals_.takeSummaries(LogBudget::periodText(refusalSummary_.interval())))
        RaiseLogEvent(summary, -1);
    if (refusals_.isEmpty())
        refusalSummary_.stop();
}

void DuvaServer::firstBytesRead(DuvaClient *client)
{
    client->noteArrival(++arrivalCount_);
}

void DuvaServer::requestReady(DuvaClient *client)
{
    // Processing starts from the event loop, never from inside a socket's own signal, so
    // that a dispatcher's nested event loop cannot delete a socket under its caller.
    // Bytes the system did not list came to light only now.
    client->noteArrival(++arrivalCount_);
    pace_.completed(client->clientAddress(), ClientSocket::nowMs());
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
    if (serving_)
        return;
    readNotedArrivals();
    if (readyClients_.isEmpty())
        return;
    serving_ = true;
    // Earliest bytes first, whichever socket they came on. Bytes that came while the
    // requests before were served are read now, so that a request they complete takes its
    // place before the next of a client that sent many at once, whatever order the event
    // loop would read the sockets in.
    // Reading them takes a while, in which more may come: the list is taken again until it
    // tells of none, a few times at most.
    for (int round = 0; round < ArrivalRounds; ++round) {
        bool arrived = false;
        arrivals_.take([this, &arrived](DuvaClient *client) {
            arrived = true;
            client->noteArrival(++arrivalCount_);
            client->takeWaitingBytes();
        });
        if (!arrived)
            break;
    }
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
    wakeDocuments();
    // Nothing else may wake the event loop for those that wait.
    if (!readyClients_.isEmpty())
        QMetaObject::invokeMethod(this, &DuvaServer::serveReadyClients, Qt::QueuedConnection);
    // The handlers served may now give way to connections that waited for one.
    if (wskRequest.hasPendingConnections())
        acceptPendingConnections();
}
