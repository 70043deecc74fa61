// A hostile page or peer that sends refused requests as fast as it can, each with another
// text: the log grows by a few lines and a count, and the program's memory stays as it was.
#include "tests/support/PeerSockets.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <functional>

namespace {

// The program's resident memory, in kB.
qint64 residentKb(qint64 processId)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The requests and refusals the log accounts for: a line each, a line that counts repeats
// or lines left out by the number it gives.
qint64 requestsAccountedFor(const QStringList &lines)
{
    static const QRegularExpression folded(QStringLiteral("\\((\\d+) more within [^)]*\\)$"));
    static const QRegularExpression beyond(
        QStringLiteral("\\(\\d+ lines, \\d+ bytes, (\\d+) requests and refusals within [^)]*\\)$"));
    qint64 count = 0;
    for (const QString &line : lines) {
        if (line.section(QStringLiteral(", "), 3, 3) != QLatin1String("2"))
            continue;
        if (const QRegularExpressionMatch match = beyond.match(line); match.hasMatch())
            count += match.captured(1).toLongLong();
        else if (const QRegularExpressionMatch match = folded.match(line); match.hasMatch())
            count += match.captured(1).toLongLong();
        else
            ++count;
    }
    return count;
}

// Sends the requests from..from+count at once on the client, and reads that each is refused.
void sendRefused(RawHttpClient &client, const std::function<QByteArray(int)> &request, int from, int count)
{
    QByteArray requests;
    for (int i = from; i < from + count; ++i)
        requests += request(i);
    client.send(requests);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(client.readResponse().statusLine.toStdString(), "HTTP/1.1 403 Forbidden") << from + i;
}

} // namespace

TEST(RefusalFlood, TenThousandVaryingRefusalsCostAFewLinesAndNoMemory)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    const QByteArray port = QByteArray::number(program.port());
    // A long Referer and a long Host, each with a counter in what the refusal quotes,
    // sent 20 at a time on each of four connections.
    const auto request = [&](int i) {
        const QByteArray counter = QByteArray::number(i);
        if (i % 2 == 0)
            return "GET /printvb/query?cetak HTTP/1.1\r\nHost: localhost:" + port + "\r\nReferer: http://evil" + counter
                 + ".example/" + QByteArray(8000, 'r') + "\r\n\r\n";
        return "GET /printvb/query?cetak HTTP/1.1\r\nHost: h" + counter + QByteArray(20000, 'h') + ".example:" + port
             + "\r\n\r\n";
    };
    const int total = 10000;
    const int batch = 20;
    std::vector<std::unique_ptr<RawHttpClient>> clients;
    for (int c = 0; c < 4; ++c) {
        clients.push_back(std::make_unique<RawHttpClient>());
        ASSERT_TRUE(clients.back()->connectTo(program.port()));
    }
    qint64 memoryAfterWarmUp = 0;
    for (int sent = 0; sent < total; sent += batch) {
        ASSERT_NO_FATAL_FAILURE(sendRefused(*clients[(sent / batch) % clients.size()], request, sent, batch));
        if (sent + batch == 1000)
            memoryAfterWarmUp = residentKb(program.processId());
    }
    const qint64 memoryAtEnd = residentKb(program.processId());
    ASSERT_GT(memoryAfterWarmUp, 0);
    EXPECT_LT(memoryAtEnd - memoryAfterWarmUp, 8 * 1024) << memoryAfterWarmUp << " kB after 1,000, " << memoryAtEnd
                                                         << " kB after 10,000";
    EXPECT_LT(program.log().size(), 200 * 1024);

    // Stopping writes the count of what was left out.
    program.stop();
    const QStringList lines = program.logLines();
    EXPECT_EQ(lines.filter(QStringLiteral("127.0.0.1:1237Refusals beyond 20 lines a peer (9980 more within 1 min)")).size(), 1)
        << program.log().right(2000).toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("more characters)")).size(), 20);
}

// Refusals whose texts vary beyond what is quoted (a 3,900-byte Referer or Host with a
// counter at its end) and within it, from one client: at a stop, the lines the log holds
// stand for every one of them.
TEST(RefusalFlood, EveryRefusalIsCountedInSomeLine)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    const QByteArray port = QByteArray::number(program.port());
    const QByteArray filler(3900, 'x');
    const auto request = [&](int i) {
        const QByteArray counter = QByteArray::number(i);
        switch (i % 3) {
        case 0:
            return "GET /printvb/query?cetak HTTP/1.1\r\nHost: localhost:" + port + "\r\nReferer: http://evil.example/"
                 + filler + counter + "\r\n\r\n";
        case 1:
            return "GET /data.js HTTP/1.1\r\nHost: h" + filler + counter + ".example:" + port + "\r\n\r\n";
        default:
            return "GET /data.js HTTP/1.1\r\nHost: localhost:" + port + "\r\nSec-Fetch-Site: cross-site\r\nReferer: http://evil"
                 + counter + ".example/" + filler + "\r\n\r\n";
        }
    };
    const int total = 6000;
    const int batch = 20;
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(program.port()));
    for (int sent = 0; sent < total; sent += batch)
        ASSERT_NO_FATAL_FAILURE(sendRefused(client, request, sent, batch));
    program.stop();
    EXPECT_EQ(requestsAccountedFor(program.logLines()), total) << program.log().right(3000).toStdString();
}

// Every kind of request a peer can send, with long targets, methods and texts that vary
// each time, as fast as it can from one address or from a thousand: the log adds at most
// its budgets and their counts, which account for every request left out, and the
// program's memory stays as it was.
TEST(RefusalFlood, FloodsOfEveryKindFromOneOrAThousandAddressesStayWithinTheLogsBudget)
{
    const QByteArray path = "/" + QByteArray(8000, 'p');
    const auto request = [&](int i, const QByteArray &host) -> QByteArray {
        const QByteArray n = QByteArray::number(i);
        switch (i % 8) {
        case 0:  // a static file that is not there
            return "GET " + path + n + " HTTP/1.1\r\n" + host + "\r\n";
        case 1:  // a hostile page that asks for a document, from ever new Origins
            return "GET /printvb/query?cetak HTTP/1.1\r\n" + host + "Origin: http://evil" + n + ".example\r\n\r\n";
        case 2:  // a hostile page's script
            return "GET " + path + n + ".js HTTP/1.1\r\n" + host
                 + "Sec-Fetch-Site: cross-site\r\nReferer: http://evil.example/" + n + "\r\n\r\n";
        case 3:  // a preflight
            return "OPTIONS " + path + n + " HTTP/1.1\r\n" + host + "Origin: http://evil" + n
                 + ".example\r\nAccess-Control-Request-Method: PUT\r\n\r\n";
        case 4:
            return "PUT " + path + n + " HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n";
        case 5:  // a method of its own
            return "BREW" + QByteArray(4000, 'W') + n + " /pot HTTP/1.1\r\n" + host + "\r\n";
        case 6:
            return "GET /index.htm HTTP/1.1\r\n" + host + "\r\n";
        default:  // a request line of two parts
            return "GET " + path + n + "\r\n\r\n";
        }
    };
    const struct {
        const char *name;
        int addresses;
        int requests;
        qint64 maxLogBytes;
    } floods[] = {
        {"one address", 1, 10000, 200 * 1024},
        {"a thousand addresses", 1000, 10000, 500 * 1024},
    };
    for (const auto &flood : floods) {
        SCOPED_TRACE(flood.name);
        ProgramUnderTest program;
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>index</p>");
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        const QByteArray host = RawHttpClient::hostLine(program.port());
        const qint64 logAtStart = program.log().size();
        qint64 memoryAfterWarmUp = 0;
        for (int i = 0; i < flood.requests; ++i) {
            // 127.1.0.1 onwards: loopback addresses of their own.
            const int peer = i % flood.addresses;
            const in_addr_t from = flood.addresses == 1 ? htonl(INADDR_LOOPBACK) : htonl((127u << 24) | (1u << 16) | (peer + 1));
            answerOf(program.port(), request(i, host), Patience::UntilHungMs, from);
            if (i + 1 == 1000)
                memoryAfterWarmUp = residentKb(program.processId());
        }
        const qint64 memoryAtEnd = residentKb(program.processId());
        ASSERT_GT(memoryAfterWarmUp, 0);
        EXPECT_LT(memoryAtEnd - memoryAfterWarmUp, 8 * 1024)
            << memoryAfterWarmUp << " kB after 1,000, " << memoryAtEnd << " kB at the end";
        program.stop();
        const QStringList lines = program.logLines();
        EXPECT_LT(program.log().size() - logAtStart, flood.maxLogBytes) << program.log().right(3000).toStdString();
        EXPECT_EQ(requestsAccountedFor(lines), flood.requests) << program.log().right(3000).toStdString();
        EXPECT_FALSE(lines.filter(QStringLiteral("Lines beyond the budget of")).isEmpty());
    }
}
