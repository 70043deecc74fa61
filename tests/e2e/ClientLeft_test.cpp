// A request that waits for its turn while the program is busy with another, and whose
// client closes meanwhile: the real program serves nothing for it and prints nothing.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"
#include "tests/support/TableLock.h"

#include <QTest>

#include <algorithm>

namespace {

const QByteArray Receipt = "/printvb/kasir?cetak-kwitansi=1&no=2403010001&view=false";

class ClientLeft : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("receipt.sql")));
        usePrinterFolder(QStringLiteral("Kwitansi"));
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(ClientLeft, ARequestWhoseClientClosedBeforeItsTurnPrintsNothing)
{
    TableLock lock(database, QStringLiteral("strukbuktipenerimaan_t"));
    client.send("GET " + Receipt + " HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
    ASSERT_TRUE(TableLock::aSessionWaits(database));
    {
        RawHttpClient leaving;
        ASSERT_TRUE(leaving.connectTo(program.port()));
        leaving.send("GET " + Receipt + " HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
    }
    lock.release();
    EXPECT_EQ(client.readResponse().body.toStdString(), R"({"Status":"Cetak Kwitansi"})");

    const QString line = QStringLiteral(", 2, 2, ERROR, 127.0.0.1:1237/printvb/kasirClient closed before its turn: GET ")
                       + QString::fromLatin1(Receipt) + QStringLiteral(" HTTP/1.1");
    // Logged as soon as the close is seen, while the document before it runs.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList lines = program.logLines();
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &logged) { return logged.endsWith(line); });
        },
        Patience::UntilHungMs))
        << program.logLines().join(u'\n').toStdString();
    EXPECT_EQ(program.logLines().filter(QStringLiteral("Client closed")).size(), 1);
    // The program goes on as before: the next request prints the second receipt.
    EXPECT_EQ(request(Receipt).toStdString(), R"({"Status":"Cetak Kwitansi"})");
    EXPECT_EQ(printedTexts(QStringLiteral("Kwitansi")).size(), 2);
}
