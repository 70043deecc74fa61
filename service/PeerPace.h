#pragma once

#include "service/TrafficMeter.h"

#include <QHash>
#include <QString>

// How fast each client address opens connections and completes requests, over the last
// few seconds: an address that keeps opening connections it sends no request on (a
// flood of slow peers) can be told from one that talks, and made to give way first.
class PeerPace {
public:
    // Connections beyond the requests completed that an address may open before it counts
    // as opening faster than it completes: a browser opens several at once, ahead of its
    // requests.
    static constexpr qint64 Slack = 8;

    void opened(const QString &address, qint64 nowMs);
    void completed(const QString &address, qint64 nowMs);
    bool opensFasterThanItCompletes(const QString &address, qint64 nowMs) const;

private:
    struct Pace {
        TrafficMeter opened;
        TrafficMeter completed;
    };

    Pace &paceOf(const QString &address, qint64 nowMs);

    QHash<QString, Pace> paces_;
    qint64 prunedSecond_ = 0;
};
