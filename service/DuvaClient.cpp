#include "service/DuvaClient.h"

#include "service/HttpAnswer.h"
#include "service/HttpDate.h"
#include "service/OriginPolicy.h"
#include "service/ResolvePath.h"
#include "service/StaticFileCache.h"
#include "service/StaticFileOpen.h"
#include "service/StaticFolder.h"

#include <QFile>
#include <QHostAddress>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

QString seconds(int ms)
{
    return QString::number(ms / 1000.0) + QStringLiteral(" s");
}

} // namespace

DuvaClient::DuvaClient(DuvaClientHost &server, QObject *parent)
    : QObject(parent), server_(server), idleTimeout_([this] { onIdleTimeout(); }),
      requestTimeout_([this] { onRequestTimeout(); })
{
}

DuvaClient::~DuvaClient()
{
    if (wskClient)
        wskClient->disconnect(this);
}

void DuvaClient::Accept(ClientSocket *connection)
{
    inUse_ = true;
    ++connectionSerial_;
    request_.clear();
    wskClient = connection;
    connection->setParent(this);
    watchedDescriptor_ = connection->socketDescriptor();
    server_.arrivals().watch(watchedDescriptor_, this);
    // An answer leaves as a header piece followed by its body; with Nagle's algorithm
    // the body would wait for the client's delayed acknowledgement of the header.
    connection->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    remoteAddress_ = connection->clientAddress();
    fromLoopback_ = QHostAddress(remoteAddress_).isLoopback();
    remotePort_ = connection->clientPort();
    connect(connection, &QTcpSocket::readyRead, this, &DuvaClient::onDataArrival);
    connect(connection, &ClientSocket::readable, this, &DuvaClient::onReadable);
    connect(connection, &QTcpSocket::bytesWritten, this, &DuvaClient::onSendComplete);
    connect(connection, &ClientSocket::writable, this, &DuvaClient::onSendComplete);
    connect(connection, &QTcpSocket::disconnected, this, &DuvaClient::onClientClosed);
    connect(connection, &QTcpSocket::errorOccurred, this, &DuvaClient::onError);
    waitForNextRequest();
    // A connection that waited for a free handler may have sent its request, or gone.
    takeWaitingBytes();
    if (inUse_ && wskClient && connection->state() != QAbstractSocket::ConnectedState)
        onClientClosed();
}

void DuvaClient::onDataArrival()
{
    if (!wskClient)
        return;
    const bool firstBytes = !request_.hasBufferedBytes();
    took(request_.readFrom(*wskClient), firstBytes);
}

void DuvaClient::onReadable()
{
    if (wskClient)
        receive();
}

qint64 DuvaClient::receive()
{
    ClientSocket &socket = *wskClient;
    const bool firstBytes = !request_.hasBufferedBytes();
    const qint64 read = request_.readWith([&socket](char *into, qint64 most) { return socket.receive(into, most); });
    took(read, firstBytes);
    return read;
}

void DuvaClient::took(qint64 read, bool firstBytes)
{
    if (read == 0)
        return;
    ++readsTaken_;
    wskClient->countMoved(read);
    if (firstBytes)
        server_.firstBytesRead(this);
    if (!request_.withinLimit()) {
        closeRefusing(QStringLiteral("Too much data before the answer"));
        return;
    }
    if (!answering_ && request_.state() != RequestCollector::State::RequestComplete)
        collectRequest();
}

void DuvaClient::collectRequest()
{
    // The time a request has to arrive runs from its first byte, or from the end of the
    // answer before it for bytes that arrived while that answer was being made.
    if (!requestTimeout_.isRunning()) {
        idleTimeout_.stop();
        requestTimeout_.start(server_.RequestTimeoutMs());
    }
    const RequestCollector::Outcome outcome = request_.collect();
    switch (outcome) {
    case RequestCollector::Outcome::NeedMore:
        return;
    case RequestCollector::Outcome::Complete:
        requestTimeout_.stop();
        server_.requestReady(this);
        return;
    case RequestCollector::Outcome::TooLarge:
        closeRefusing(request_.problem());
        return;
    case RequestCollector::Outcome::Refused:
        requestTimeout_.stop();
        refuse(request_.problem(), QStringLiteral("400 Bad Request"));
        return;
    case RequestCollector::Outcome::UnsupportedVersion:
        requestTimeout_.stop();
        refuse(request_.problem(), QStringLiteral("505 HTTP Version Not Supported"));
        return;
    }
}

void DuvaClient::refuse(const QString &reason, const QString &statusText)
{
    logRefusal(reason);
    // Nothing after the refused request is read: the connection closes once the answer
    // has gone.
    httpVersion_ = QStringLiteral("HTTP/1.1");
    headRequest_ = request_.requestLine().startsWith(QLatin1String("HEAD "), Qt::CaseInsensitive);
    closeAfterAnswer_ = true;
    answering_ = true;
    // Said, so that a proxy does not send another client's request on it.
    SendStatus(statusText, HttpAnswer::Connection::Close);
    answerSent();
}

void DuvaClient::waitForNextRequest()
{
    requestTimeout_.stop();
    idleTimeout_.start(server_.IdleTimeoutMs());
}

bool DuvaClient::isIdle() const
{
    // Bytes the socket has not read yet may be the next request, already on its way.
    return inUse_ && !answering_ && request_.state() == RequestCollector::State::AwaitingRequestLine
        && !request_.hasBufferedBytes() && wskClient && wskClient->pending() != ClientSocket::Pending::Bytes;
}

bool DuvaClient::takeWaitingBytes()
{
    if (!wskClient)
        return false;
    if (wskClient->bytesAvailable() > 0) {
        onDataArrival();
        return true;
    }
    return receive() > 0;
}

bool DuvaClient::mayGiveWay() const
{
    // A request sent behind an answer does not keep the connection: a client with a
    // stream of them would always have one waiting and hold its handler for good.
    const bool waitsForItsTurn =
        request_.state() == RequestCollector::State::RequestComplete && !answering_ && !sentBehindAnswer_;
    return inUse_ && wskClient && !processing_ && !awaitingDocument_ && !waitsForItsTurn;
}

qint64 DuvaClient::recentlyMoved() const
{
    return wskClient ? wskClient->recentlyMoved() : 0;
}

qint64 DuvaClient::msSinceAccepted() const
{
    return wskClient ? wskClient->msSinceAccepted() : 0;
}

void DuvaClient::giveWay()
{
    // A flood of new connections closes one for each of its own: counted as refusals are.
    closeRefusing(isIdle() ? QStringLiteral("Idle connection closed to make room for a new one")
                           : QStringLiteral("Slowest connection closed to make room for a new one"));
}

void DuvaClient::closeBecause(const QString &reason)
{
    logClosing(reason);
    closeConnection();
}

void DuvaClient::closeRefusing(const QString &reason)
{
    logRefusal(reason);
    closeConnection();
}

void DuvaClient::logClosing(const QString &reason)
{
    server_.RaiseLogEvent(closingEvent(reason), index_);
}

void DuvaClient::logRefusal(const QString &reason)
{
    server_.logRefusal(closingEvent(reason), index_);
}

DuvaEvent DuvaClient::closingEvent(const QString &reason) const
{
    DuvaEvent event = connectionEvent();
    event.EventSubtype = DuvaEvent::Closed;
    event.Method = QStringLiteral("ERROR");
    event.Text = reason;
    return event;
}

DuvaEvent DuvaClient::connectionEvent() const
{
    DuvaEvent event;
    event.EventType = DuvaEvent::Request;
    event.IP = remoteAddress_;
    event.Port = remotePort_;
    return event;
}

void DuvaClient::ProcessRequest()
{
    if (!wskClient || request_.state() != RequestCollector::State::RequestComplete)
        return;
    // A client that has closed since it sent the request still gets the answer, unless it
    // asked for a document: the document's turn looks again (DocumentTurn), so that a page
    // that gave up gets nothing printed.
    const quint64 firstBytes = std::exchange(arrival_, 0);
    sentBehindAnswer_ = false;
    // Nobody takes this handler for a new connection while its request is served, also
    // while a dispatcher waits for the operator.
    const QScopedValueRollback<bool> processing(processing_, true);
    const RequestDecision decision =
        RequestDecision::decide(request_.requestLine(), request_.headers(), request_.body());
    if (decision.action == RequestDecision::Action::BadRequestLine) {
        closeRefusing(QStringLiteral("Bad Request Line: ") + request_.requestLine());
        return;
    }
    DuvaEvent event = connectionEvent();
    if (decision.closeAfterAnswer)
        closeAfterAnswer_ = true;
    httpVersion_ = decision.httpVersion;
    headRequest_ = decision.method == QLatin1String("HEAD");
    event.Method = decision.method;
    event.Text = decision.target;
    event.HTTPVersion = decision.requestVersion;

    answering_ = true;
    bool logged = true;
    switch (decision.action) {
    case RequestDecision::Action::StaticFile:
        event.EventSubtype = DuvaEvent::StaticFile;
        logged = serveStaticFile(decision.method, decision.systemTarget);
        break;
    case RequestDecision::Action::NotImplemented:
        event.EventSubtype = DuvaEvent::StaticFile;
        SendStatus(QStringLiteral("501 Not Implemented"));
        break;
    case RequestDecision::Action::Dynamic:
        event.EventSubtype = decision.method == QLatin1String("POST") ? DuvaEvent::Post : DuvaEvent::DynamicGet;
        serveDynamic(decision, event, firstBytes);
        return;
    case RequestDecision::Action::OtherMethod:
    case RequestDecision::Action::BadRequestLine:
        event.EventSubtype = DuvaEvent::OtherMethod;
        closeConnection();
        break;
    }
    endRequest(event, logged);
}

void DuvaClient::endRequest(const DuvaEvent &event, bool logged)
{
    if (logged)
        server_.RaiseLogEvent(event, index_);
    if (!wskClient)
        return;
    request_.startNextRequest();
    answerSent();
}

void DuvaClient::serveDynamic(const RequestDecision &decision, const DuvaEvent &event, quint64 firstBytes)
{
    if (const QString refusal = server_.originPolicy().refusal(request_.headers(), fromLoopback_);
        !refusal.isEmpty()) {
        // A client gone is logged as gone, not as refused: one that reset its connection
        // before it was accepted has no address, which reads as another machine's.
        if (wskClient->pending() == ClientSocket::Pending::Closed) {
            closeAsGoneBeforeItsTurn();
            return;
        }
        SendStatus(QStringLiteral("403 Forbidden"));
        // One line in the form of a closing's, though the connection stays open, stands
        // for the request and its refusal.
        logRefusal(refusal);
        endRequest(event, false);
        return;
    }
    DocumentQueue::Document document;
    document.client = this;
    document.serial = connectionSerial_;
    document.firstBytes = firstBytes;
    document.args.Method = decision.method;
    document.args.URI = decision.uri;
    document.args.Params = decision.params;
    document.args.ReqHeaders = request_.headers();
    document.args.index = index_;
    document.event = event;
    document.turn = documentTurn_ = std::make_shared<DocumentTurn>(wskClient->socketDescriptor());
    awaitingDocument_ = true;
    server_.RaiseDynamicRequest(std::move(document));
}

void DuvaClient::documentNotRun(quint64 serial)
{
    if (serial == connectionSerial_ && wskClient && awaitingDocument_)
        onClientClosed();
}

void DuvaClient::documentAnswered(quint64 serial, const DynamicRequestArgs &args, const DuvaEvent &event)
{
    // The connection may have closed, and the handler taken another one, while the
    // document ran: the request is logged all the same.
    if (serial != connectionSerial_ || !wskClient || !awaitingDocument_) {
        server_.RaiseLogEvent(event, index_);
        return;
    }
    awaitingDocument_ = false;
    documentTurn_.reset();
    if (args.RespStatus == 0)
        SendStatus(QStringLiteral("501 Not Implemented"));
    else
        SendDynamicResponse(args.RespStatus, args.RespStatusText, args.RespMIME, args.RespExtraHeaders, args.RespBody);
    endRequest(event);
}

bool DuvaClient::serveStaticFile(const QString &method, const QString &target)
{
    if (const QString refusal =
            server_.originPolicy().staticRefusal(request_.headers(), fromLoopback_);
        !refusal.isEmpty()) {
        SendStatus(QStringLiteral("403 Forbidden"));
        logRefusal(refusal);
        return false;
    }
    // Targets are one character per byte; the file system names files by their bytes, and
    // an ASCII name is the same text in any encoding the system's names have.
    const bool ascii = std::all_of(target.begin(), target.end(), [](QChar c) { return c.unicode() < 0x80; });
    QString path = ascii ? target : QFile::decodeName(target.toLatin1());
    if (path.endsWith(u'\\'))
        path += server_.DefaultPage();
    const QString folder = server_.VDirPath();
    const QString fullPath = ResolvePath(folder + path);
    if (!(fullPath.startsWith(folder) && fullPath.size() > folder.size() && fullPath[folder.size()] == u'/')) {
        SendStatus(QStringLiteral("403 Forbidden"));
        return true;
    }
    StaticFolder &vdir = server_.staticFolder();
    switch (vdir.check()) {
    case StaticFolder::State::Open:
        break;
    case StaticFolder::State::Missing:
        SendStatus(QStringLiteral("404 Not Found"));
        return true;
    case StaticFolder::State::Link:
        SendStatus(QStringLiteral("403 Forbidden"));
        logRefusal(QStringLiteral("Static folder is a symbolic link: ") + folder);
        return false;
    }
    const QString relativePath = fullPath.mid(folder.size() + 1);
    StaticFileCache &cache = server_.fileCache();
    // A file kept costs one look at its status: unchanged, what was read of it is sent.
    const StaticFileCache::File *cached = nullptr;
    std::optional<StaticFileCache::Stamp> stamp;
    if (const StaticFileCache::Entry *entry = cache.kept(relativePath)) {
        stamp = stampBeneath(vdir, entry->file.name);
        if (!stamp)
            cache.forget(relativePath);
        else
            cached = entry->ifStill(*stamp);
    }
    std::unique_ptr<QFile> file;
    if (!cached) {
        file = std::make_unique<QFile>();
        switch (openStaticFile(*file, vdir, relativePath)) {
        case StaticFileOpening::Opened:
            break;
        case StaticFileOpening::Missing:
            SendStatus(QStringLiteral("404 Not Found"));
            return true;
        case StaticFileOpening::Forbidden:
            SendStatus(QStringLiteral("403 Forbidden"));
            return true;
        }
        stamp = StaticFileCache::stampOf(*file);
        if (!stamp) {
            SendStatus(QStringLiteral("403 Forbidden"));
            return true;
        }
    }
    // HTTP dates have whole seconds: an If-Modified-Since equal to the Last-Modified sent
    // must match the file's time.
    const qint64 modifiedSecond = stamp->modifiedMs / 1000 - (stamp->modifiedMs % 1000 < 0 ? 1 : 0);
    if (method == QLatin1String("HEAD")) {
        SendFileHeader(stamp->size, fullPath, modifiedSecond);
        return true;
    }
    const auto since = request_.headers().constFind(QStringLiteral("IF-MODIFIED-SINCE"));
    if (since != request_.headers().cend()
        && !(UTCParseString(since->value(1)) < QDateTime::fromSecsSinceEpoch(modifiedSecond, QTimeZone::utc()))) {
        SendStatus(QStringLiteral("304 Not Modified"));
        return true;
    }
    if (cached) {
        sendKept(*cached, stamp->size, fullPath);
        return true;
    }
    if (stamp->size > StaticFileCache::MaxFileBytes) {
        fileBody_.start(std::move(file), fullPath, stamp->size);
        SendFileHeader(stamp->size, fullPath, modifiedSecond);
        return true;
    }
    StaticFileCache::File kept;
    if (StaticFileCache::keepsOpen(stamp->size)) {
        kept.opened = std::move(file);
    } else {
        kept.bytes = file->read(stamp->size);
        // A file that changed while it was read is sent as read, and read again next time.
        if (kept.bytes.size() != stamp->size) {
            send(fileHeader(headerAfterDate(kept.bytes.size(), fullPath, modifiedSecond)), kept.bytes);
            return true;
        }
    }
    kept.header = headerAfterDate(stamp->size, fullPath, modifiedSecond);
    kept.name = staticFileName(relativePath);
    cache.store(relativePath, *stamp, kept);
    sendKept(kept, stamp->size, fullPath);
    return true;
}

void DuvaClient::sendKept(const StaticFileCache::File &kept, qint64 length, const QString &path)
{
    if (!kept.opened) {
        send(fileHeader(kept.header), kept.bytes);
        return;
    }
    // The header waits in the system for the body's first bytes (a file kept opened is
    // never empty), to leave in one segment with them.
    fileBody_.start(kept.opened, path, length);
    send(fileHeader(kept.header), {}, ClientSocket::More::Follows);
}

HttpAnswer::Connection DuvaClient::connectionSaid() const
{
    // An HTTP/1.0 client takes the connection for closed unless the answer says otherwise.
    return httpVersion_ == QLatin1String("HTTP/1.0") && !closeAfterAnswer_ ? HttpAnswer::Connection::KeepAlive
                                                                          : HttpAnswer::Connection::Unsaid;
}

void DuvaClient::SendStatus(const QString &statusText)
{
    SendStatus(statusText, connectionSaid());
}

void DuvaClient::SendStatus(const QString &statusText, HttpAnswer::Connection connection)
{
    // No answer to a HEAD has a body, nor has a 304: the client reads none, and bytes
    // left over would be taken for the next answer.
    const HttpAnswer::StatusBody body = statusText.startsWith(QLatin1String("304")) ? HttpAnswer::StatusBody::None
                                      : headRequest_ ? HttpAnswer::StatusBody::LeftOut
                                                     : HttpAnswer::StatusBody::Sent;
    HttpAnswer::statusPage(head_, httpVersion_, statusText, server_.ServerHeader(), UTCNowString(), body, connection);
    send(head_);
}

void DuvaClient::SendDynamicResponse(double status, const QString &statusText, const QString &mime,
                                     const QString &extraHeaders, const QByteArray &body)
{
    HttpAnswer::dynamicHeader(head_, httpVersion_, status, statusText, mime, extraHeaders, body.size(),
                              server_.ServerHeader(), UTCNowString(), connectionSaid());
    send(head_, body);
}

void DuvaClient::SendFileHeader(qint64 length, const QString &path, qint64 modifiedSecond)
{
    send(fileHeader(headerAfterDate(length, path, modifiedSecond)));
}

QByteArray DuvaClient::headerAfterDate(qint64 length, const QString &path, qint64 modifiedSecond) const
{
    return HttpAnswer::fileHeaderAfterDate(length, path, HttpDateText(modifiedSecond), server_.ServerHeader());
}

const QByteArray &DuvaClient::fileHeader(const QByteArray &afterDate)
{
    HttpAnswer::fileHeader(head_, httpVersion_, UTCNowString(), afterDate, connectionSaid());
    return head_;
}

void DuvaClient::send(QByteArrayView header, QByteArrayView body, ClientSocket::More more)
{
    wskClient->writeNow({header, body}, more);
    // From here the client has IdleTimeoutMs to take more of the answer, whether or not
    // the answers before it have all gone.
    idleTimeout_.start(server_.IdleTimeoutMs());
}

void DuvaClient::onSendComplete()
{
    if (!wskClient || !answering_)
        return;
    idleTimeout_.start(server_.IdleTimeoutMs());
    if (wskClient->bytesToWrite() == 0 && sendFileBody())
        finishAnswer();
}

void DuvaClient::answerSent()
{
    // Whatever the socket took at once has gone without a signal of the socket's; what
    // waits in its buffer is reported as it leaves.
    if (wskClient && wskClient->bytesToWrite() == 0)
        onSendComplete();
}

bool DuvaClient::sendFileBody()
{
    if (!fileBody_.isOpen())
        return true;
    switch (fileBody_.sendTo(*wskClient)) {
    case FileBody::Progress::Done:
        return true;
    case FileBody::Progress::Waiting:
        return false;
    case FileBody::Progress::FileEnded:
        closeBecause(QStringLiteral("File shrank while it was sent: ") + fileBody_.path());
        return false;
    case FileBody::Progress::Failed:
        wskClient->failSending(fileBody_.error());
        return false;
    }
    return false;
}

void DuvaClient::finishAnswer()
{
    answering_ = false;
    if (closeAfterAnswer_) {
        closeConnection();
        return;
    }
    if (request_.hasBufferedBytes()) {
        sentBehindAnswer_ = true;
        collectRequest();
    } else {
        waitForNextRequest();
    }
}

void DuvaClient::onError(QAbstractSocket::SocketError error)
{
    // The peer closing its side is the normal end of a connection, not an error.
    if (error == QAbstractSocket::RemoteHostClosedError || !wskClient)
        return;
    DuvaEvent event = connectionEvent();
    event.EventType = DuvaEvent::SocketError;
    event.EventSubtype = static_cast<int>(error);
    event.Text = wskClient->errorString();
    closeConnection();
    server_.RaiseLogEvent(event, index_);
}

void DuvaClient::onClientClosed()
{
    // A request that waits for its turn, or its document's, is not served once its client
    // has gone.
    const bool waitsForDocument = awaitingDocument_ && documentTurn_ && documentTurn_->withdraw();
    if (request_.state() == RequestCollector::State::RequestComplete && (!answering_ || waitsForDocument)) {
        closeAsGoneBeforeItsTurn();
        return;
    }
    closeConnection();
}

void DuvaClient::closeAsGoneBeforeItsTurn()
{
    closeBecause(QStringLiteral("Client closed before its turn: ") + request_.requestLine());
}

void DuvaClient::onIdleTimeout()
{
    // Requests the client sent behind the answer it does not take are not served.
    if (answering_)
        closeBecause(QStringLiteral("Client took no more of the answer for ") + seconds(server_.IdleTimeoutMs()));
    else if (request_.state() != RequestCollector::State::RequestComplete)
        closeBecause(QStringLiteral("Connection idle for ") + seconds(server_.IdleTimeoutMs()));
}

void DuvaClient::onRequestTimeout()
{
    closeBecause(QStringLiteral("Request not complete within ") + seconds(server_.RequestTimeoutMs()));
}

void DuvaClient::closeConnection()
{
    if (!inUse_)
        return;
    if (wskClient) {
        // A socket that failed has closed its descriptor already, and the number may be
        // another connection's by now.
        if (wskClient->socketDescriptor() == watchedDescriptor_)
            server_.arrivals().forget(watchedDescriptor_);
        // A document that waits is withdrawn before the descriptor may be given to another.
        if (documentTurn_)
            documentTurn_->withdraw();
        wskClient->disconnect(this);
        wskClient->close();
        wskClient->deleteLater();
        wskClient = nullptr;
    }
    watchedDescriptor_ = -1;
    arrival_ = 0;
    fileBody_.close();
    request_.clear();
    answering_ = false;
    awaitingDocument_ = false;
    documentTurn_.reset();
    closeAfterAnswer_ = false;
    sentBehindAnswer_ = false;
    remotePort_ = 0;
    idleTimeout_.stop();
    requestTimeout_.stop();
    inUse_ = false;
    server_.clientIdle(this);
}
