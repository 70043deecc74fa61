#include "service/LocalSecond.h"

#include <limits>

QDateTime currentLocalSecond()
{
    // One thread makes every event record, so the cache needs no lock.
    static qint64 second = std::numeric_limits<qint64>::min();
    static QDateTime local;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        local = QDateTime::fromSecsSinceEpoch(now);
    }
    return local;
}
