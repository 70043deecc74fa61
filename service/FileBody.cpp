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
// sendfile has no MSG_NOSIGNAL: while it runs SIGPIPE is held back, and one it raised for
// a client that has gone is taken before the signal is let through again, so that it
// cannot end the program. A call can raise it and still report the part it sent before
// the client went.
class FileBodyPipeSignalHeld {
public:
    FileBodyPipeSignalHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~FileBodyPipeSignalHeld()
    {
        if (!sigismember(&previous_, SIGPIPE)) {
            sigset_t pending;
            sigpending(&pending);
            if (sigismember(&pending, SIGPIPE)) {
                const timespec none{};
                sigtimedwait(&pipe_, nullptr, &none);
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t pipe_{};
    sigset_t previous_{};
};
#endif

} // namespace

void FileBody::start(std::unique_ptr<QFile> file, const QString &path, qint64 length)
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
    const FileBodyPipeSignalHeld pipeSignal;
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
            if (!file_->seek(sent_))
                return Progress::FileEnded;
            return sendPieces(socket);
        }
        error_ = errno;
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
