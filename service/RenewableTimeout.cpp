#include "service/RenewableTimeout.h"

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
    deadline_ = Clock::now() + std::chrono::milliseconds(limitMs);
    running_ = true;
    // A limit made shorter than the one the timer was set for needs the timer earlier.
    if (!timer_.isActive() || deadline_ < timerDue_)
        setTimer();
}

void RenewableTimeout::setTimer()
{
    timerDue_ = deadline_;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
    timer_.start(std::max(left, std::chrono::milliseconds(0)));
}

void RenewableTimeout::onTimer()
{
    if (!running_)
        return;
    if (Clock::now() < deadline_) {
        setTimer();
        return;
    }
    running_ = false;
    expired_();
}
