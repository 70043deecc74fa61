#include "service/FileBody.h"

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <sys/sendfile.h>
#endif

#include <algorithm>

namespace {

#ifdef Q_OS_LINUX
// sendfile has no MSG_NOSIGNAL: SIGPIPE is blocked on the thread that sends files, from its
// first file on and for good, so that one raised for a client that has gone cannot end the
// program (holding it back around each call would cost three more calls of the system a
// file). A call can raise it and still report the part it sent before the client went; the
// signal raised stays pending while blocked, and is taken when a call fails, so that none
// is left waiting for long.
sigset_t pipeSignal()
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    return pipe;
}

void blockPipeSignal()
{
    thread_local bool blocked = false;
    if (blocked)
        return;
    const sigset_t pipe = pipeSignal();
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    blocked = true;
}

void takePendingPipeSignal()
{
    sigset_t pending;
    sigpending(&pending);
    if (!sigismember(&pending, SIGPIPE))
        return;
    const sigset_t pipe = pipeSignal();
    const timespec none{};
    sigtimedwait(&pipe, nullptr, &none);
}
#endif

} // namespace

void FileBody::start(std::shared_ptr<QFile> file, const QString &path, qint64 length)
{
    file_ = std::move(file);
    path_ = path;
    sent_ = 0;
    length_ = length;
    error_ = 0;
#ifdef Q_OS_LINUX
    inPieces_ = false;
#else
    inPieces_ = true;
#endif
}

FileBody::Progress FileBody::sendTo(ClientSocket &socket)
{
    if (socket.bytesToWrite() > 0)
        return Progress::Waiting;
    const Progress progress = inPieces_ ? sendPieces(socket) : sendFromFile(socket);
    if (progress == Progress::Done || progress == Progress::FileEnded)
        close();
    return progress;
}

FileBody::Progress FileBody::sendFromFile(ClientSocket &socket)
{
#ifdef Q_OS_LINUX
    blockPipeSignal();
    while (sent_ < length_) {
        const qint64 wanted = length_ - sent_;
        off_t offset = sent_;
        const ssize_t taken =
            ::sendfile(static_cast<int>(socket.socketDescriptor()), file_->handle(), &offset, size_t(wanted));
        if (taken > 0) {
            sent_ += taken;
            socket.countMoved(taken);
            // Less than was asked for: the socket is full (or the file ends, which the next
            // call tells).
            if (taken < wanted) {
                socket.signalWhenWritable();
                return Progress::Waiting;
            }
            continue;
        }
        if (taken == 0)
            return Progress::FileEnded;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            socket.signalWhenWritable();
            return Progress::Waiting;
        }
        // A file system that cannot hand its files to a socket has them read and written.
        if (errno == EINVAL || errno == ENOSYS) {
            inPieces_ = true;
            return sendPieces(socket);
        }
        error_ = errno;
        takePendingPipeSignal();
        return Progress::Failed;
    }
    return Progress::Done;
#else
    return sendPieces(socket);
#endif
}

FileBody::Progress FileBody::sendPieces(ClientSocket &socket)
{
    while (sent_ < length_) {
        if (!file_->seek(sent_))
            return Progress::FileEnded;
        const QByteArray piece = file_->read(std::min(PieceSize, length_ - sent_));
        if (piece.isEmpty())
            return Progress::FileEnded;
        sent_ += piece.size();
        socket.writeNow({piece});
        // What the socket could not take leaves as the client takes it; the socket reports
        // each part that goes.
        if (socket.bytesToWrite() > 0)
            return Progress::Waiting;
    }
    return Progress::Done;
}
