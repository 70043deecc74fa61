#pragma once

#include <atomic>

#include <QByteArray>

#include <vector>

#include <netinet/in.h>

// Connections of a test's own to the program, without an event loop, for peers a thread
// serves while the test times its normal client. Addresses in network byte order.

// A connection to the port of the address `from`, leaving from that address; a
// non-blocking one does not wait for the connection to be made.
int connectFrom(quint16 port, in_addr_t from, bool nonBlocking, int receiveBufferBytes = 0);

// Whether the program has closed the connection (or never took it).
bool closedByProgram(int fd);

// The whole answer of one request on a new connection from `from`, sent sendAfterMs after
// connecting (as a browser opens its connection ahead of its request), or what came of it
// within the time.
QByteArray answerOf(quint16 port, const QByteArray &request, int timeoutMs, in_addr_t from = htonl(INADDR_LOOPBACK),
                    int sendAfterMs = 0);

// Raises the test's own limit of open files to at least count, as far as it may.
void allowOpenFiles(int count);

// Waits until the peers the program closed, counted by another thread, are more than
// count (as long as only a hang takes); whether they are.
bool waitForReconnectsBeyond(const std::atomic<int> &reconnects, int count);

// Peers that hold connections without ever sending a whole request: each sends the next
// byte of the first 20 of request a round. Closed when destroyed.
class TricklingPeers {
public:
    // Connection i leaves from sources[i % sources.size()].
    TricklingPeers(int count, quint16 port, const QByteArray &request, std::vector<in_addr_t> sources);
    TricklingPeers(const TricklingPeers &) = delete;
    TricklingPeers &operator=(const TricklingPeers &) = delete;
    ~TricklingPeers();

    // One round: those the program closed come back at once, at most reconnectsLeft of
    // them (as many as a busy client machine opens), and every one sends a byte. The
    // number the program had closed.
    int round(int &reconnectsLeft);

private:
    quint16 port_;
    QByteArray request_;
    std::vector<in_addr_t> sources_;
    std::vector<int> connections_;
    std::vector<qsizetype> sent_;
};
