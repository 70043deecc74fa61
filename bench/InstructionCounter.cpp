/*
 * Counts instructions through one perf event, opened disabled by the constructor and then reset,
 * enabled, stopped and read through its descriptor.
 */
#include "bench/InstructionCounter.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

InstructionCounter::InstructionCounter()
{
    perf_event_attr attributes;
    std::memset(&attributes, 0, sizeof attributes);
    attributes.size = sizeof attributes;
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    attributes.disabled = 1;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    // Called through syscall() as glibc has no wrapper. Pid 0 with cpu -1 follows the calling
    // thread on whichever processor it runs; a refusal returns -1, which the other methods test
    // for.
    descriptor_ = int(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
}

InstructionCounter::~InstructionCounter()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

void InstructionCounter::start()
{
    if (descriptor_ < 0)
        return;
    ioctl(descriptor_, PERF_EVENT_IOC_RESET, 0);
    ioctl(descriptor_, PERF_EVENT_IOC_ENABLE, 0);
}

qint64 InstructionCounter::stop()
{
    if (descriptor_ < 0)
        return -1;
    ioctl(descriptor_, PERF_EVENT_IOC_DISABLE, 0);
    long long count = 0;
    return read(descriptor_, &count, sizeof count) == sizeof count ? qint64(count) : -1;
}
