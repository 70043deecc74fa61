/*
 * Settles under one mutex whether a waiting document runs: whichever of take() and withdraw()
 * first leaves Waiting decides, for good.
 */
#include "service/DocumentTurn.h"

#include "service/ClientSocket.h"

bool DocumentTurn::take()
{
    const std::lock_guard lock(mutex_);
    if (state_ != State::Waiting)
        return false;
    // Looking under the lock makes a concurrent withdraw(), and the closing after it, wait until
    // the look is over.
    const bool closed = ClientSocket::peek(descriptor_) == ClientSocket::Pending::Closed;
    state_ = closed ? State::Withdrawn : State::Taken;
    return !closed;
}

bool DocumentTurn::withdraw()
{
    const std::lock_guard lock(mutex_);
    if (state_ == State::Waiting)
        state_ = State::Withdrawn;
    return state_ == State::Withdrawn;
}
