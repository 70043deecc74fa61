/*
 * Reads steady time from the kernel's coarse monotonic clock on Linux and from std::chrono
 * elsewhere; only differences between readings mean anything.
 */
#include "service/CoarseClock.h"

#include <chrono>

#ifdef Q_OS_LINUX
#include <time.h>
#endif

namespace CoarseClock {

#ifdef Q_OS_LINUX

qint64 nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 resolutionMs()
{
    static const qint64 resolution = [] {
        timespec tick{};
        clock_getres(CLOCK_MONOTONIC_COARSE, &tick);
        // Rounded up so that the lag is not understated: a tick of 3333333 ns gives 4 ms, not 3.
        return qint64(tick.tv_sec) * 1000 + (tick.tv_nsec + 999999) / 1000000;
    }();
    return resolution;
}

#else

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 resolutionMs()
{
    return 0;
}

#endif

} // namespace CoarseClock
