#include "service/RenewableTimeout.h"

#include "service/CoarseClock.h"

#include <algorithm>

RenewableTimeout::RenewableTimeout(std::function<void()> expired) : expired_(std::move(expired))
{
    timer_.setSingleShot(true);
    // Precise, since the timer is set for what is left of the limit, however little.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onTimer(); });
}

void RenewableTimeout::start(int limitMs)
{
    // The clock may lag by its resolution: the deadline is that much later.
    deadlineMs_ = CoarseClock::nowMs() + limitMs + CoarseClock::resolutionMs();
    running_ = true;
    // A limit made shorter than the one the timer was set for needs the timer earlier.
    if (!timer_.isActive() || deadlineMs_ < timerDueMs_)
        setTimer();
}

void RenewableTimeout::setTimer()
{
    timerDueMs_ = deadlineMs_;
    timer_.start(int(std::max<qint64>(0, deadlineMs_ - CoarseClock::nowMs())));
}

void RenewableTimeout::onTimer()
{
    if (!running_)
        return;
    if (CoarseClock::nowMs() < deadlineMs_) {
        setTimer();
        return;
    }
    running_ = false;
    expired_();
}
