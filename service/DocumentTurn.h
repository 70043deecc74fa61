#pragma once

#include <QtGlobal>

#include <mutex>

// Whether a request handed to the documents' thread may still have its document run. The
// documents' thread takes the turn when it comes, after one more look whether the client
// has closed meanwhile (a page that gave up must not get its document printed); the
// server's thread withdraws it before it closes the connection, so the descriptor looked
// at is the connection's while the turn waits. (Where the socket closed it itself, on the
// client's close or a failure, the server withdraws the turn in the same call: a look in
// between finds no socket, or one the client had already closed.)
class DocumentTurn {
public:
    explicit DocumentTurn(qintptr socketDescriptor) : descriptor_(socketDescriptor) {}
    DocumentTurn(const DocumentTurn &) = delete;
    DocumentTurn &operator=(const DocumentTurn &) = delete;

    // On the documents' thread: true when the document runs now; false when the turn was
    // withdrawn or the client has closed.
    bool take();
    // On the server's thread: true when the document has not begun and now never will.
    bool withdraw();

private:
    std::mutex mutex_;
    enum class State { Waiting, Withdrawn, Taken } state_ = State::Waiting;
    qintptr descriptor_;
};
