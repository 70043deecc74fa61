#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

// The fastest of several timings of one job. A test that wants something quick times it
// beside a measurement of work the machine cannot save, taken in turn with it, so that
// whatever else the machine runs slows both alike; the fastest run of each is the one the
// machine disturbed least.
class Fastest {
public:
    template <typename Job>
    void time(Job &&job)
    {
        QElapsedTimer timer;
        timer.start();
        job();
        msecs_ = std::min(msecs_, timer.elapsed());
    }

    qint64 msecs() const { return msecs_; }

private:
    qint64 msecs_ = std::numeric_limits<qint64>::max();
};
