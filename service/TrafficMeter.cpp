/*
 * Counts bytes in a ring of three one-second buckets: second 10 takes slot 1 from second 7, and
 * the second noted there shows that its count must restart.
 */
#include "service/TrafficMeter.h"

void TrafficMeter::add(qint64 bytes, qint64 nowMs)
{
    const qint64 second = nowMs / 1000;
    const auto slot = size_t(second % WindowSeconds);
    if (second_[slot] != second) {
        second_[slot] = second;
        bytes_[slot] = 0;
    }
    bytes_[slot] += bytes;
}

qint64 TrafficMeter::recent(qint64 nowMs) const
{
    const qint64 second = nowMs / 1000;
    qint64 total = 0;
    for (size_t slot = 0; slot < bytes_.size(); ++slot)
        if (second_[slot] >= 0 && second - second_[slot] < WindowSeconds)
            total += bytes_[slot];
    return total;
}
