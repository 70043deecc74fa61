/*
 * Carries a stop signal from its handler to the event loop through one pipe that belongs to the
 * whole process, so only one StopSignals may exist at a time.
 */
#include "app/StopSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

void onStopSignal(int)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: a second signal before the first was read needs no second byte.
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}
#endif

} // namespace

StopSignals::StopSignals(std::function<void()> onStop, QObject *parent)
    : QObject(parent), onStop_(std::move(onStop))
{
#ifdef Q_OS_UNIX
    if (::pipe(signalPipe) != 0)
        return;
    for (int end : signalPipe) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::onSignal);
    // Installed last, when the pipe and its notifier are ready to take a byte.
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
#endif
}

StopSignals::~StopSignals()
{
#ifdef Q_OS_UNIX
    if (!notifier_)
        return;
    // The default actions return before the pipe closes, so no later signal writes to a closed
    // descriptor.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
#endif
}

void StopSignals::onSignal()
{
#ifdef Q_OS_UNIX
    char bytes[16];
    // Empties the pipe, or the notifier would fire again; being non-blocking, read() fails once
    // nothing is left.
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
#endif
    onStop_();
}
