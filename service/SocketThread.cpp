/*
 * Hands work to one thread through context_, an object that lives there and receives the queued
 * calls.
 */
#include "service/SocketThread.h"

#include <exception>

SocketThread::SocketThread() : context_(new QObject)
{
    thread_.setObjectName(QStringLiteral("sockets"));
    context_->moveToThread(&thread_);
    thread_.start();
}

SocketThread::~SocketThread()
{
    // Comes before quit(): without a running event loop the blocking call would never return.
    run([this] { delete context_; });
    thread_.quit();
    thread_.wait();
}

void SocketThread::run(const std::function<void()> &work)
{
    // A blocking queued call to the current thread would deadlock, so nested work runs directly.
    if (QThread::currentThread() == &thread_) {
        work();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        context_,
        [&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void SocketThread::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
}
