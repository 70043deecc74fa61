#include "service/LogBudget.h"

#include <QHostAddress>

#include <algorithm>
#include <iterator>

void LogBudget::Spent::add(const DuvaEvent &event, qint64 lineBytes)
{
    ++lines;
    bytes += lineBytes;
    if (event.EventType == DuvaEvent::Request)
        events += event.Repeats;
}

void LogBudget::Spent::add(const Spent &other)
{
    lines += other.lines;
    bytes += other.bytes;
    events += other.events;
}

QString LogBudget::peerKey(const QString &address)
{
    const QHostAddress host(address);
    if (host.protocol() != QAbstractSocket::IPv6Protocol || host.isLoopback())
        return address;
    bool mapped = false;
    host.toIPv4Address(&mapped);
    if (mapped)
        return address;
    Q_IPV6ADDR bytes = host.toIPv6Address();
    std::fill(std::begin(bytes.c) + 8, std::end(bytes.c), quint8(0));
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

bool LogBudget::alwaysWritten(const DuvaEvent &event)
{
    switch (event.EventType) {
    case DuvaEvent::Service:
    case DuvaEvent::Document:
        return true;
    case DuvaEvent::Request:
        // Only the request of a document that ran is logged with this subtype; a refused
        // one is logged as its refusal.
        return event.EventSubtype == DuvaEvent::DynamicGet;
    default:
        return false;
    }
}

bool LogBudget::admit(const DuvaEvent &event, qint64 bytes)
{
    if (alwaysWritten(event))
        return true;
    Peer *peer = nullptr;
    if (!event.IP.isEmpty()) {
        // A turn's lines are mostly of one peer: its key is made once for them.
        if (event.IP != lastAddress_ || lastKey_.isNull()) {
            lastAddress_ = event.IP;
            lastKey_ = peerKey(event.IP);
        }
        const QString &key = lastKey_;
        auto found = peers_.find(key);
        if (found == peers_.end()) {
            if (peers_.size() >= MaxPeers) {
                beyondAll_.add(event, bytes);
                return false;
            }
            found = peers_.insert(key, Peer{key, {}, {}});
        }
        peer = &*found;
        if (peer->spent.lines >= PeerLines || peer->spent.bytes + bytes > PeerBytes) {
            peer->beyond.add(event, bytes);
            return false;
        }
    }
    if (all_.lines >= AllLines || all_.bytes + bytes > AllBytes) {
        (peer ? peer->beyond : beyondAll_).add(event, bytes);
        return false;
    }
    all_.add(event, bytes);
    if (peer)
        peer->spent.add(event, bytes);
    return true;
}

QList<DuvaEvent> LogBudget::takeCounts(const QString &periodText)
{
    QList<DuvaEvent> counts;
    for (const Peer &peer : std::as_const(peers_)) {
        if (peer.beyond.lines == 0)
            continue;
        if (counts.size() < MaxPeerCountLines)
            counts.append(countLine(peer.shown, QStringLiteral("a peer"), peer.beyond, periodText));
        else
            beyondAll_.add(peer.beyond);
    }
    if (beyondAll_.lines > 0)
        counts.append(countLine({}, QStringLiteral("all peers"), beyondAll_, periodText));
    peers_.clear();
    all_ = {};
    beyondAll_ = {};
    return counts;
}

DuvaEvent LogBudget::countLine(const QString &address, const QString &whose, const Spent &beyond,
                               const QString &periodText)
{
    return DuvaEvent::closing(
        address, QStringLiteral("Lines beyond the budget of %1 (%2 lines, %3 bytes, %4 requests and refusals within %5)")
                     .arg(whose)
                     .arg(beyond.lines)
                     .arg(beyond.bytes)
                     .arg(beyond.events)
                     .arg(periodText));
}

QString LogBudget::periodText(int ms)
{
    return ms % 60000 == 0 ? QStringLiteral("%1 min").arg(ms / 60000) : QStringLiteral("%1 s").arg(ms / 1000.0);
}
