#include "service/PeerPace.h"

void PeerPace::opened(const QString &address, qint64 nowMs)
{
    paceOf(address, nowMs).opened.add(1, nowMs);
}

void PeerPace::completed(const QString &address, qint64 nowMs)
{
    paceOf(address, nowMs).completed.add(1, nowMs);
}

bool PeerPace::opensFasterThanItCompletes(const QString &address, qint64 nowMs) const
{
    const auto pace = paces_.constFind(address);
    return pace != paces_.cend() && pace->opened.recent(nowMs) > pace->completed.recent(nowMs) + Slack;
}

PeerPace::Pace &PeerPace::paceOf(const QString &address, qint64 nowMs)
{
    // Addresses that did nothing of late are forgotten, once a second at most, so that
    // many addresses cost no more than the ones still busy.
    if (const qint64 second = nowMs / 1000; second != prunedSecond_) {
        prunedSecond_ = second;
        paces_.removeIf([nowMs](const QHash<QString, Pace>::iterator &pace) {
            return pace->opened.recent(nowMs) == 0 && pace->completed.recent(nowMs) == 0;
        });
    }
    return paces_[address];
}
