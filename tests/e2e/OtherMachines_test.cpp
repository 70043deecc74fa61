// Clients on other machines of the hospital's network, beside the workstation's own: the
// test runs in a network of its own, where addresses added to its loopback interface
// stand in for other machines (the program tells them by address, as it does a LAN peer).
#include "tests/support/PeerSockets.h"
#include "tests/support/PrivateNetwork.h"
#include "tests/support/ProgramUnderTest.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

in_addr_t ipv4(const char *address)
{
    in_addr_t parsed = 0;
    ::inet_pton(AF_INET, address, &parsed);
    return parsed;
}

class OtherMachines : public ::testing::Test {
protected:
    static inline const QStringList Machines{QStringLiteral("10.77.0.1"), QStringLiteral("10.77.0.2"),
                                             QStringLiteral("10.77.0.3"), QStringLiteral("10.77.0.4")};

    void SetUp() override
    {
        if (const QString why = enterPrivateNetwork(Machines); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        allowOpenFiles(3000);
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        program.writeFile(QStringLiteral("app/Setting.ini"), "[Server]\r\nHostNames=ws-07.rs.example~\r\n");
        ASSERT_TRUE(program.start()) << program.output().toStdString();
    }

    void TearDown() override
    {
        stop = true;
        if (peers.joinable())
            peers.join();
    }

    QByteArray request(const QByteArray &target, const QByteArray &host = "localhost",
                       const QByteArray &headers = {}) const
    {
        return "GET " + target + " HTTP/1.1\r\nHost: " + host + ':' + QByteArray::number(program.port()) + "\r\n"
             + headers + "\r\n";
    }

    ProgramUnderTest program;
    std::atomic<bool> stop = false;
    std::atomic<int> reconnects = 0;
    std::thread peers;
};

} // namespace

// Another machine that names the workstation "localhost" (or its loopback address) is
// refused: those names are let through without the checks that other names get.
TEST_F(OtherMachines, ReachTheEndpointsOnlyUnderAConfiguredName)
{
    const struct {
        const char *from;
        QByteArray host;
        QByteArray headers;
        const char *answerStart;
    } cases[] = {
        {"10.77.0.1", "localhost", {}, "HTTP/1.1 403 Forbidden"},
        {"10.77.0.1", "127.0.0.1", "Origin: http://localhost\r\n", "HTTP/1.1 403 Forbidden"},
        {"10.77.0.1", "[::1]", "Referer: http://localhost/kasir\r\n", "HTTP/1.1 403 Forbidden"},
        {"10.77.0.1", "ws-07.rs.example", "Origin: http://localhost\r\n", "HTTP/1.1 200 ok"},
        {"127.0.0.1", "localhost", {}, "HTTP/1.1 200 ok"},
        {"127.0.0.5", "localhost", {}, "HTTP/1.1 200 ok"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.from) + " as " + row.host.toStdString());
        const QByteArray answer = answerOf(program.port(), request("/printvb/query?cetak", row.host, row.headers), 3000,
                                           ipv4(row.from));
        EXPECT_TRUE(answer.startsWith(row.answerStart)) << answer.left(200).toStdString();
        EXPECT_EQ(answer.endsWith(R"({"Status":"Sukses Dicetak"})"), QByteArray(row.answerStart).endsWith("ok"));
    }
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("10.77.0.1:1237Loopback host from another machine: localhost:%1")
                                                .arg(program.port()))
                     .isEmpty());
}

// A thousand peers that trickle a byte at a time from four other machines and from two
// other loopback addresses of the workstation, reconnecting as soon as the program closes
// them: every request of the workstation's own page is answered, though the page opens each
// connection a little before it sends its request, as a browser does, and without waiting
// for a trickler to reach its own deadline (the program's 10 s for a whole request), which
// is what a page left to wait for a free handler would get.
TEST_F(OtherMachines, ANormalClientIsAnsweredBesideTricklersFromSeveralAddresses)
{
    constexpr int Tricklers = 1000;
    constexpr int TricklersDeadlineMs = 10'000;
    const std::vector<in_addr_t> sources{ipv4("10.77.0.1"), ipv4("10.77.0.2"), ipv4("10.77.0.3"),
                                         ipv4("10.77.0.4"), ipv4("127.0.0.2"), ipv4("127.0.0.3")};
    const quint16 port = program.port();
    const QByteArray trickled = request("/printvb/query?cetak");
    peers = std::thread([&, port, trickled] {
        TricklingPeers tricklers(Tricklers, port, trickled, sources);
        while (!stop) {
            int reconnectsLeft = 250;
            reconnects += tricklers.round(reconnectsLeft);
            ::usleep(100 * 1000);
        }
    });
    // The program's handlers are full of tricklers once it closes some to make room.
    ASSERT_TRUE(waitForReconnectsBeyond(reconnects, 0));

    constexpr int Requests = 60;
    int answered = 0;
    qint64 slowest = 0;
    for (int attempt = 0; attempt < Requests; ++attempt) {
        SCOPED_TRACE(attempt);
        const QByteArray target = attempt % 2 ? "/index.htm" : "/printvb/query?cetak";
        QElapsedTimer waited;
        waited.start();
        const QByteArray answer = answerOf(port, request(target), 2 * TricklersDeadlineMs, htonl(INADDR_LOOPBACK), 50);
        slowest = std::max(slowest, waited.elapsed());
        const bool whole = answer.startsWith("HTTP/1.1 200")
                        && answer.endsWith(attempt % 2 ? "<p>default</p>" : R"({"Status":"Sukses Dicetak"})");
        EXPECT_TRUE(whole) << answer.left(200).toStdString();
        answered += whole;
        EXPECT_LT(waited.elapsed(), TricklersDeadlineMs);
        ::usleep(20 * 1000);
    }
    // Every trickler was closed and came back at least once on average.
    waitForReconnectsBeyond(reconnects, Tricklers);
    std::printf("%d of %d normal requests answered beside the tricklers, the slowest in %lld ms; %d peers closed "
                "and back\n",
                answered, Requests, static_cast<long long>(slowest), reconnects.load());
    EXPECT_GT(reconnects, Tricklers);
}

// Other machines together hold at most half of the 32 handlers, though the pool has room:
// the connections beyond that take the handlers of other machines' oldest, and the
// workstation's own clients find the other half free.
TEST_F(OtherMachines, HoldAtMostHalfOfTheHandlersTogether)
{
    std::vector<int> fromOthers;
    for (int i = 0; i < 24; ++i) {
        fromOthers.push_back(connectFrom(program.port(), ipv4(Machines[i % 3].toLatin1().constData()), false));
        ::usleep(20 * 1000);
    }
    ::usleep(300 * 1000);
    int closed = 0;
    for (const int fd : fromOthers)
        closed += closedByProgram(fd);
    EXPECT_EQ(closed, 8);
    std::vector<int> local;
    for (int i = 0; i < 16; ++i)
        local.push_back(connectFrom(program.port(), htonl(INADDR_LOOPBACK), false));
    ::usleep(300 * 1000);
    for (size_t i = 8; i < fromOthers.size(); ++i)
        EXPECT_FALSE(closedByProgram(fromOthers[i])) << i;
    for (const int fd : local)
        EXPECT_FALSE(closedByProgram(fd));
    for (const int fd : fromOthers)
        ::close(fd);
    for (const int fd : local)
        ::close(fd);
}
