#pragma once

#include <QtGlobal>

// A steady clock in milliseconds, read as cheaply as the system allows: where it keeps such
// a clock (Linux), the time of its last timer tick, which lags the precise clock by at most
// resolutionMs() and costs a fraction of a precise read. A connection reads it several
// times a request for its counts and limits, which are of whole seconds.
namespace CoarseClock {

qint64 nowMs();
// How far nowMs() may lag the precise clock.
qint64 resolutionMs();

} // namespace CoarseClock
