#include "service/RepeatedRefusals.h"

#include "service/RequestLog.h"

bool RepeatedRefusals::admit(DuvaEvent &refusal)
{
    refusal.Text = RequestLog::quoted(refusal.Text);
    refusal.TextQuoted = true;
    const QString key = refusal.IP + u'\n' + refusal.Text;
    if (const auto counted = kinds_.find(key); counted != kinds_.end()) {
        ++counted->since;
        return false;
    }
    Peer *peer = peerOf(refusal.IP);
    if (!peer) {
        if (otherPeers_++ == 0)
            otherPeersFirst_ = refusal;
        return false;
    }
    if (peer->lines >= MaxLinesPerPeer) {
        ++peer->beyond;
        return false;
    }
    ++peer->lines;
    if (kinds_.size() >= MaxKinds)
        forgetOldest();
    kinds_.insert(key, Counted{refusal, 0, ++admitted_});
    oldestFirst_.emplace(admitted_, key);
    return true;
}

RepeatedRefusals::Peer *RepeatedRefusals::peerOf(const QString &address)
{
    if (const auto peer = peers_.find(address); peer != peers_.end())
        return &*peer;
    if (peers_.size() >= MaxPeers)
        return nullptr;
    return &*peers_.insert(address, Peer{});
}

void RepeatedRefusals::forgetOldest()
{
    const auto oldest = oldestFirst_.begin();
    const auto counted = kinds_.find(oldest->second);
    if (counted->since > 0) {
        if (Peer *peer = peerOf(counted->first.IP)) {
            peer->forgotten += counted->since;
        } else {
            if (otherPeers_ == 0)
                otherPeersFirst_ = counted->first;
            otherPeers_ += counted->since;
        }
    }
    kinds_.erase(counted);
    oldestFirst_.erase(oldest);
}

DuvaEvent RepeatedRefusals::summaryOf(const DuvaEvent &first, const QString &text, qint64 count,
                                      const QString &periodText)
{
    DuvaEvent summary;
    summary.EventType = first.EventType;
    summary.EventSubtype = first.EventSubtype;
    summary.Method = first.Method;
    summary.IP = first.IP;
    summary.Text = QStringLiteral("%1 (%2 more within %3)").arg(text).arg(count).arg(periodText);
    summary.Repeats = count;
    summary.TextQuoted = true;
    return summary;
}

DuvaEvent RepeatedRefusals::peerSummary(const QString &address, const QString &text, qint64 count,
                                        const QString &periodText)
{
    return summaryOf(DuvaEvent::closing(address, {}), text, count, periodText);
}

QList<DuvaEvent> RepeatedRefusals::takeSummaries(const QString &periodText)
{
    QList<DuvaEvent> summaries;
    for (auto counted = oldestFirst_.begin(); counted != oldestFirst_.end();) {
        const auto kind = kinds_.find(counted->second);
        if (kind->since == 0) {
            kinds_.erase(kind);
            counted = oldestFirst_.erase(counted);
            continue;
        }
        summaries.append(summaryOf(kind->first, kind->first.Text, kind->since, periodText));
        kind->since = 0;
        ++counted;
    }
    for (auto peer = peers_.cbegin(); peer != peers_.cend(); ++peer) {
        if (peer->forgotten > 0)
            summaries.append(peerSummary(peer.key(), QStringLiteral("Refusals of texts forgotten to make room"),
                                         peer->forgotten, periodText));
        if (peer->beyond > 0)
            summaries.append(peerSummary(peer.key(), QStringLiteral("Refusals beyond %1 lines a peer").arg(MaxLinesPerPeer),
                                         peer->beyond, periodText));
    }
    peers_.clear();
    if (otherPeers_ > 0) {
        DuvaEvent first = otherPeersFirst_;
        first.IP.clear();
        summaries.append(summaryOf(first, QStringLiteral("Refusals of addresses beyond %1").arg(MaxPeers), otherPeers_,
                                   periodText));
        otherPeers_ = 0;
    }
    return summaries;
}
