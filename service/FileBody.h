#pragma once

#include "service/ClientSocket.h"

#include <QFile>
#include <QString>

#include <memory>

// The body of a static file sent from the file, as the connection drains: exactly the
// length its header gave, whatever happens to the file meanwhile. On Linux the system
// copies it from the file to the socket (sendfile); elsewhere, or where the file system
// cannot do that, it is read PieceSize bytes at a time and written. The file may be shared
// with other bodies (the cache's): each reads at its own offset.
class FileBody {
public:
    static constexpr qint64 PieceSize = 32 * 1024;

    enum class Progress {
        Waiting,    // the socket takes no more now; it signals when it drains
        Done,       // the whole length has been handed to the socket
        FileEnded,  // the file is now shorter than the length: the body cannot be whole
        Failed,     // the socket failed; error() is the system's error number
    };

    // Sends length bytes of the file opened for path, which it holds until done.
    void start(std::shared_ptr<QFile> file, const QString &path, qint64 length);
    void close() { file_.reset(); }
    bool isOpen() const { return file_ && file_->isOpen(); }
    QString path() const { return path_; }
    int error() const { return error_; }

    // Sends what the socket takes of the rest, once nothing written before waits in it.
    Progress sendTo(ClientSocket &socket);

private:
    Progress sendFromFile(ClientSocket &socket);
    Progress sendPieces(ClientSocket &socket);

    std::shared_ptr<QFile> file_;
    QString path_;
    qint64 sent_ = 0;
    qint64 length_ = 0;
    bool inPieces_ = false;
    int error_ = 0;
};
