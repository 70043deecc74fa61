#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

// A local socket in front of the print scheduler that passes every connection's bytes both
// ways, until a connection sends bytes that match: then that connection is held (nothing
// more goes either way), as a scheduler that answers every request but one. Only the first
// match is held when once is set. release() closes the held connections, which ends what
// waits on them. It runs on a thread of its own, so a caller blocked on the scheduler does
// not stop it.
class HoldingRelay {
public:
    HoldingRelay(const QByteArray &scheduler, const QRegularExpression &held, bool once);
    ~HoldingRelay();
    HoldingRelay(const HoldingRelay &) = delete;
    HoldingRelay &operator=(const HoldingRelay &) = delete;

    // The relay's socket, to name as the scheduler; empty when it could not listen.
    QByteArray path() const { return path_; }
    // How many connections it has held so far.
    int held() const { return held_; }
    void release();

private:
    struct Pair {
        int client;
        int scheduler;
        bool held = false;
        bool closed = false;
    };
    void run();
    void pass(Pair &pair, bool fromClient);

    QByteArray scheduler_;
    QRegularExpression pattern_;
    bool once_;
    QTemporaryDir folder_;
    QByteArray path_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<int> held_ = 0;
    std::atomic<bool> releasing_ = false;
    std::atomic<bool> stopping_ = false;
    std::vector<Pair> pairs_;
    std::thread thread_;
};
