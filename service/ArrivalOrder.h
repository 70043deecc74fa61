#pragma once

#include <QtGlobal>

#include <functional>

class DuvaClient;

// Tells in which order the connections' bytes came. The event loop reports the sockets
// that have bytes in the order the sockets were made, so a request that came early on a
// late socket would otherwise wait behind every request of the turn after it. Where the
// system keeps a list of sockets in the order their bytes came (Linux), it is asked;
// elsewhere nothing is known and the order the requests were read in stands.
class ArrivalOrder {
public:
    ArrivalOrder();
    ~ArrivalOrder();
    ArrivalOrder(const ArrivalOrder &) = delete;
    ArrivalOrder &operator=(const ArrivalOrder &) = delete;

    void watch(qintptr descriptor, DuvaClient *client);
    // Before the descriptor closes, so that a new socket given the same number is not
    // taken for this one.
    void forget(qintptr descriptor);
    // Calls arrived for each watched client whose socket has bytes that came since the
    // last call and are not read yet, earliest first.
    void take(const std::function<void(DuvaClient *)> &arrived);

private:
    int list_ = -1;
};
