#include "service/DocumentTurn.h"

#include "service/ClientSocket.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

DocumentTurn::DocumentTurn(qintptr socketDescriptor)
#ifdef Q_OS_WIN
    : descriptor_(socketDescriptor)
#else
    : descriptor_(::dup(static_cast<int>(socketDescriptor)))
#endif
{
}

DocumentTurn::~DocumentTurn()
{
    release();
}

bool DocumentTurn::take()
{
    const std::lock_guard lock(mutex_);
    if (state_ != State::Waiting)
        return false;
    const bool closed = descriptor_ < 0 || ClientSocket::peek(descriptor_) == ClientSocket::Pending::Closed;
    state_ = closed ? State::Withdrawn : State::Taken;
    release();
    return !closed;
}

bool DocumentTurn::withdraw()
{
    const std::lock_guard lock(mutex_);
    if (state_ == State::Waiting)
        state_ = State::Withdrawn;
    release();
    return state_ == State::Withdrawn;
}

void DocumentTurn::release()
{
#ifndef Q_OS_WIN
    if (descriptor_ >= 0)
        ::close(static_cast<int>(descriptor_));
#endif
    descriptor_ = -1;
}
