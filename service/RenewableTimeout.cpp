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
    deadline_ = QDeadlineTimer(limitMs);
    running_ = true;
    // A limit made shorter than the one the timer was set for needs the timer earlier.
    if (!timer_.isActive() || deadline_ < timerDue_)
        setTimer();
}

void RenewableTimeout::setTimer()
{
    timerDue_ = deadline_;
    timer_.start(std::chrono::milliseconds(std::max<qint64>(0, deadline_.remainingTime())));
}

void RenewableTimeout::onTimer()
{
    if (!running_)
        return;
    if (!deadline_.hasExpired()) {
        setTimer();
        return;
    }
    running_ = false;
    expired_();
}
