#pragma once

#include <QtGlobal>

// The processor's count of user-space instructions of this thread between start() and
// stop(), where the kernel lets a program read it (perf_event_open); valid() says whether
// it does. A count is the figure a loaded machine cannot blur, as the seconds are.
class InstructionCounter {
public:
    InstructionCounter();
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    bool valid() const { return descriptor_ >= 0; }
    void start();
    // The instructions since start(); -1 where the counter cannot be read.
    qint64 stop();

private:
    int descriptor_ = -1;
};
