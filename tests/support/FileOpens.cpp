/*
 * Tallies the opens of one path from an inotify queue, which fills from construction on and is
 * emptied by each count().
 */
#include "tests/support/FileOpens.h"

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

FileOpens::FileOpens(const QString &path)
{
    // Non-blocking, so that count() ends at an empty queue and does not wait for the next open.
    watcher_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher_ < 0 || inotify_add_watch(watcher_, path.toLocal8Bit().constData(), IN_OPEN) < 0)
        failure_ = QStringLiteral("cannot watch %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

FileOpens::~FileOpens()
{
    if (watcher_ >= 0)
        ::close(watcher_);
}

int FileOpens::count()
{
    int opens = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t read; (read = ::read(watcher_, buffer, sizeof buffer)) > 0;) {
        for (const char *at = buffer; at < buffer + read;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            if (event->mask & IN_OPEN)
                ++opens;
            if (event->mask & IN_Q_OVERFLOW)
                opens += 16384;
            // Notices differ in size: len bytes of name follow the fixed part.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return opens;
}
