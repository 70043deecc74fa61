#pragma once

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>

// What the static files' folders are opened with, and the system's calls on descriptors
// retried while a signal interrupts them.
namespace DescriptorCalls {

#ifdef O_PATH
inline constexpr int folderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
inline constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

int retried(const auto &call)
{
    int result = -1;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

} // namespace DescriptorCalls
#endif
