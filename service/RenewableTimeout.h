#pragma once

#include <QTimer>

#include <functional>

// A time limit that is started again far more often than it runs out, as a connection's
// limits are with every request: starting it only notes the new deadline, and the timer,
// once running, is set again for whatever time is left when it fires. A busy connection
// so costs no timer call per request. The limit never runs out early, and at most a tick
// of the coarse clock late.
class RenewableTimeout {
public:
    explicit RenewableTimeout(std::function<void()> expired);

    // The limit runs from now; expired is called once limitMs have passed without another
    // start or a stop.
    void start(int limitMs);
    // Nothing happens when the limit would have run out.
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

private:
    void onTimer();
    void setTimer();

    QTimer timer_;
    // Times of the coarse clock (CoarseClock), read several times a request.
    qint64 deadlineMs_ = 0;
    qint64 timerDueMs_ = 0;  // when the timer fires, if it is active
    bool running_ = false;
    std::function<void()> expired_;
};
