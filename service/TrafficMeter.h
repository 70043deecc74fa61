#pragma once

#include <QtGlobal>

#include <array>

// The bytes a connection moved (received and sent) in its last few seconds, counted in
// one-second buckets, so that the server can tell a peer that trickles or takes nothing
// from one that talks.
class TrafficMeter {
public:
    static constexpr int WindowSeconds = 3;

    void add(qint64 bytes, qint64 nowMs);
    // The bytes of the last WindowSeconds seconds up to nowMs.
    qint64 recent(qint64 nowMs) const;

private:
    std::array<qint64, WindowSeconds> bytes_{};
    std::array<qint64, WindowSeconds> second_ = [] {
        std::array<qint64, WindowSeconds> none;
        none.fill(-1);
        return none;
    }();
};
