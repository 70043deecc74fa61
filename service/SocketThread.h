#pragma once

#include <QThread>

#include <functional>

// A thread of the HTTP server's own: its sockets, its timers and its request log live
// there, so that a document, which runs on the thread of the windows, holds none of them
// up. Objects made by run live on the thread and must be destroyed by run as well.
class SocketThread {
public:
    SocketThread();
    // Ends the thread's event loop, once what was posted to it has run, and waits for it.
    ~SocketThread();
    SocketThread(const SocketThread &) = delete;
    SocketThread &operator=(const SocketThread &) = delete;

    // Runs work on the thread and waits for it; what work throws is thrown here.
    void run(const std::function<void()> &work);
    // Runs work on the thread after what was posted before it, without waiting.
    void post(std::function<void()> work);

private:
    QThread thread_;
    QObject *context_;  // lives on the thread, for the calls made there
};
