// Peers that hold connections without talking: a thousand that trickle a byte at a time
// and forty that ask for a large file and read none of it, reconnecting as soon as the
// program closes them. A normal client beside them is still answered at once.
#include "tests/support/NetworkAddress.h"
#include "tests/support/PeerSockets.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class SlowPeers : public ::testing::Test {
protected:
    static constexpr int Tricklers = 1000;
    static constexpr int NonReaders = 40;

    void SetUp() override
    {
        // A thousand connections of the test's own and the program's few beside them.
        allowOpenFiles(2 * Tricklers + 200);
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        program.writeFile(QStringLiteral("VDir/large.bin"), QByteArray(10 * 1024 * 1024, 'x'));
        ASSERT_TRUE(program.start()) << program.output().toStdString();
    }

    void TearDown() override
    {
        stop = true;
        if (peers.joinable())
            peers.join();
    }

    QByteArray request(const QByteArray &target) const
    {
        return "GET " + target + " HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n";
    }

    ProgramUnderTest program;
    std::atomic<bool> stop = false;
    std::atomic<int> reconnects = 0;
    std::thread peers;
};

} // namespace

// A page left to wait for a free handler would be answered only once a trickler reached its
// own deadline, the program's 10 s for a whole request.
TEST_F(SlowPeers, ANormalClientIsAnsweredBeforeTheirDeadlineBesideAThousandTricklersAndFortyNonReaders)
{
    constexpr int TricklersDeadlineMs = 10'000;
    const quint16 port = program.port();
    const QByteArray trickled = request("/printvb/query?cetak");
    const QByteArray large = request("/large.bin");
    peers = std::thread([this, port, trickled, large] {
        TricklingPeers tricklers(Tricklers, port, trickled, {htonl(INADDR_LOOPBACK)});
        std::vector<int> nonReaders(NonReaders, -1);
        while (!stop) {
            // Those the program closed come back at once, as many as a busy client machine
            // opens in a round.
            int reconnectsLeft = 250;
            for (int i = 0; i < NonReaders; ++i) {
                if (nonReaders[i] >= 0 && !closedByProgram(nonReaders[i]))
                    continue;
                if (nonReaders[i] >= 0) {
                    ::close(nonReaders[i]);
                    ++reconnects;
                }
                nonReaders[i] = connectFrom(port, htonl(INADDR_LOOPBACK), false, 4096);
                ::send(nonReaders[i], large.constData(), large.size(), MSG_NOSIGNAL);
            }
            reconnects += tricklers.round(reconnectsLeft);
            ::usleep(300 * 1000);
        }
        for (const int fd : nonReaders)
            ::close(fd);
    });
    // The program's handlers are full of peers once it closes some to make room.
    ASSERT_TRUE(waitForReconnectsBeyond(reconnects, 0));

    qint64 slowest = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        SCOPED_TRACE(attempt);
        const QByteArray target = attempt % 2 ? "/index.htm" : "/printvb/query?cetak";
        QElapsedTimer waited;
        waited.start();
        const QByteArray answer = answerOf(port, request(target), 2 * TricklersDeadlineMs);
        slowest = std::max(slowest, waited.elapsed());
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
        EXPECT_TRUE(answer.endsWith(attempt % 2 ? "<p>default</p>" : R"({"Status":"Sukses Dicetak"})"));
        EXPECT_LT(waited.elapsed(), TricklersDeadlineMs);
        ::usleep(200 * 1000);
    }
    waitForReconnectsBeyond(reconnects, Tricklers);
    std::printf("slowest normal answer beside the peers: %lld ms, %d peers closed and back\n",
                static_cast<long long>(slowest), reconnects.load());
    EXPECT_GT(reconnects, Tricklers);
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Slowest connection closed to make room for a new one"))
                     .isEmpty());
}

// As many clients as the program has handlers, each keeping thousands of requests waiting
// behind its answers and reconnecting when it is closed: a normal client is still answered
// at once, between their requests.
TEST_F(SlowPeers, ANormalClientIsAnsweredWithinASecondBesideClientsThatKeepRequestsWaiting)
{
    constexpr int Pipeliners = 32;
    constexpr int Batch = 2000;
    const quint16 port = program.port();
    const QByteArray batch = request("/index.htm").repeated(Batch);
    peers = std::thread([this, port, batch] {
        std::vector<std::thread> clients;
        for (int i = 0; i < Pipeliners; ++i)
            clients.emplace_back([this, port, &batch] {
                while (!stop) {
                    const int fd = connectFrom(port, htonl(INADDR_LOOPBACK), false);
                    int waiting = 0;
                    QByteArray tail;
                    while (!stop) {
                        if (waiting < Batch) {
                            if (::send(fd, batch.constData(), batch.size(), MSG_NOSIGNAL) != batch.size())
                                break;
                            waiting += Batch;
                        }
                        pollfd readable{fd, POLLIN, 0};
                        if (::poll(&readable, 1, 100) != 1)
                            continue;
                        char bytes[65536];
                        const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
                        if (got <= 0)
                            break;
                        // The tail keeps an answer's first line that two reads split.
                        const QByteArray seen = tail + QByteArray(bytes, got);
                        waiting -= int(seen.count("HTTP/1.1 200"));
                        tail = seen.right(11);
                    }
                    ::close(fd);
                    ++reconnects;
                }
            });
        for (std::thread &client : clients)
            client.join();
    });
    ::usleep(1500 * 1000);

    qint64 slowest = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        SCOPED_TRACE(attempt);
        QElapsedTimer waited;
        waited.start();
        const QByteArray answer = answerOf(port, request("/index.htm"), 3000);
        slowest = std::max(slowest, waited.elapsed());
        EXPECT_TRUE(answer.endsWith("<p>default</p>")) << answer.left(200).toStdString();
        EXPECT_LT(waited.elapsed(), 1000);
        ::usleep(200 * 1000);
    }
    std::printf("slowest normal answer beside %d pipelining clients: %lld ms, %d of them closed and back\n",
                Pipeliners, static_cast<long long>(slowest), reconnects.load());
    // They gave way to the normal client: closed, and back. Their flood of answers spends
    // the log's budget of their address at once, so the line of giving way is counted
    // with the rest, not written.
    QElapsedTimer waitedForReconnect;
    waitedForReconnect.start();
    while (reconnects == 0 && waitedForReconnect.elapsed() < Patience::UntilHungMs)
        ::usleep(10 * 1000);
    EXPECT_GT(reconnects, 0);
}

// Connections of one other machine hold at most eight handlers: the ninth takes the
// handler of that machine's own slowest connection, and connections of the workstation
// itself are not counted.
TEST_F(SlowPeers, OneOtherMachineHoldsAtMostEightHandlers)
{
    // The workstation's own network address stands in for another machine's.
    const QString address = workstationNetworkAddress();
    if (address.isEmpty())
        GTEST_SKIP() << "no network address besides the loopback one";
    in_addr_t other = 0;
    ::inet_pton(AF_INET, address.toLatin1().constData(), &other);

    std::vector<int> fromOther;
    for (int i = 0; i < 12; ++i) {
        fromOther.push_back(connectFrom(program.port(), other, false));
        ::usleep(100 * 1000);
    }
    std::vector<int> local;
    for (int i = 0; i < 12; ++i)
        local.push_back(connectFrom(program.port(), htonl(INADDR_LOOPBACK), false));
    ::usleep(500 * 1000);
    int closed = 0;
    for (const int fd : fromOther)
        closed += closedByProgram(fd);
    for (const int fd : local)
        EXPECT_FALSE(closedByProgram(fd));
    EXPECT_EQ(closed, 4);
    // The oldest gave way: the newest eight are open.
    for (size_t i = 4; i < fromOther.size(); ++i)
        EXPECT_FALSE(closedByProgram(fromOther[i])) << i;
    for (const int fd : fromOther)
        ::close(fd);
    for (const int fd : local)
        ::close(fd);
}
