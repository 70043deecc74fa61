/*
 * Hands out clients in the order their bytes arrived, using an epoll instance on Linux and doing
 * nothing elsewhere. watch adds a socket, take empties the ready list, and forget removes a
 * socket. If the instance could not be made, list_ is negative and these calls return at once.
 */
#include "service/ArrivalOrder.h"

#ifdef Q_OS_LINUX
#include <array>
#include <cerrno>
#include <sys/epoll.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX

ArrivalOrder::ArrivalOrder() : list_(epoll_create1(EPOLL_CLOEXEC)) {}

ArrivalOrder::~ArrivalOrder()
{
    if (list_ >= 0)
        ::close(list_);
}

void ArrivalOrder::watch(qintptr descriptor, DuvaClient *client)
{
    if (list_ < 0 || descriptor < 0)
        return;
    // Edge-triggered: a socket joins the end of the list when bytes come to it, and keeps
    // its place there while more come, until the list is taken.
    epoll_event event{};
    event.events = EPOLLIN | EPOLLET;
    // The list keeps the bare pointer, so the client must stay alive until its descriptor is
    // forgotten.
    event.data.ptr = client;
    epoll_ctl(list_, EPOLL_CTL_ADD, static_cast<int>(descriptor), &event);
}

void ArrivalOrder::forget(qintptr descriptor)
{
    if (list_ >= 0 && descriptor >= 0)
        epoll_ctl(list_, EPOLL_CTL_DEL, static_cast<int>(descriptor), nullptr);
}

void ArrivalOrder::take(const std::function<void(DuvaClient *)> &arrived)
{
    if (list_ < 0)
        return;
    std::array<epoll_event, 64> events{};
    int count = 0;
    // A full batch may have left more behind: after 64 events the list is asked again, after 10 it
    // is done. The zero timeout keeps the call from waiting, and an error gives a negative count,
    // which ends both loops.
    do {
        do {
            count = epoll_wait(list_, events.data(), static_cast<int>(events.size()), 0);
        } while (count < 0 && errno == EINTR);
        for (int i = 0; i < count; ++i)
            arrived(static_cast<DuvaClient *>(events[i].data.ptr));
    } while (count == static_cast<int>(events.size()));
}

#else

ArrivalOrder::ArrivalOrder() = default;
ArrivalOrder::~ArrivalOrder() = default;
void ArrivalOrder::watch(qintptr, DuvaClient *) {}
void ArrivalOrder::forget(qintptr) {}
void ArrivalOrder::take(const std::function<void(DuvaClient *)> &) {}

#endif
