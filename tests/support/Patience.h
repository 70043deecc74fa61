#pragma once

// How long a test waits for what is bound to happen (a program to start and answer, a line
// to be logged, a child process to end): long enough that only a hang reaches it, however
// loaded the machine is. A wait that would take this long has failed; CTest's timeout of
// a test (tests/CMakeLists.txt) stands behind it.
namespace Patience {

inline constexpr int UntilHungMs = 10 * 60 * 1000;

} // namespace Patience
