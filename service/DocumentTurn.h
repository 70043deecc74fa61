#pragma once

#include <QtGlobal>

#include <mutex>

// Whether a request handed to the documents' thread may still have its document run. The
// documents' thread takes the turn when it comes, after one more look whether the client
// has closed meanwhile (a page that gave up must not get its document printed); the
// server's thread withdraws it before it closes the connection. The turn looks through a
// descriptor of its own for the connection's socket, so that a number the server's
// socket gave back and the system gave to something else is never looked at.
class DocumentTurn {
public:
    explicit DocumentTurn(qintptr socketDescriptor);
    ~DocumentTurn();
    DocumentTurn(const DocumentTurn &) = delete;
    DocumentTurn &operator=(const DocumentTurn &) = delete;

    // On the documents' thread: true when the document runs now; false when the turn was
    // withdrawn or the client has closed.
    bool take();
    // On the server's thread: true when the document has not begun and now never will.
    bool withdraw();

private:
    void release();

    std::mutex mutex_;
    enum class State { Waiting, Withdrawn, Taken } state_ = State::Waiting;
    qintptr descriptor_;
};
