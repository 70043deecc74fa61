// A hostile page or peer that sends refused requests as fast as it can, each with another
// text: the log grows by a few lines and a count, and the program's memory stays as it was.
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"

#include <QFile>
#include <gtest/gtest.h>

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
        RawHttpClient &client = *clients[(sent / batch) % clients.size()];
        QByteArray requests;
        for (int i = sent; i < sent + batch; ++i)
            requests += request(i);
        client.send(requests);
        for (int i = 0; i < batch; ++i)
            ASSERT_EQ(client.readResponse().statusLine.toStdString(), "HTTP/1.1 403 Forbidden") << sent + i;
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
