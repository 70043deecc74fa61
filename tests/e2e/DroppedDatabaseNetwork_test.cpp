// The hospital's database behind a network that stops carrying packets while a document
// waits for its answer: the wait ends after the connection's network timeout, the
// document fails with a line in the log, the request behind it is served, and once the
// network is back the request that was cut off prints nothing.
#include "tests/support/DocumentTest.h"
#include "tests/support/DroppedNetwork.h"
#include "tests/support/Patience.h"
#include "tests/support/TableLock.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace {

constexpr int NetworkTimeoutSeconds = 3;
const QByteArray Card = "/printvb/Pendaftaran?cetak-kartupasien=1&id=15";

class DroppedDatabaseNetwork : public DocumentTest {
protected:
    void SetUp() override
    {
        network = std::make_unique<DroppedNetwork>(database.port().toUShort());
        if (!network->failure().isEmpty())
            GTEST_SKIP() << "cannot make a network namespace to drop the database's packets in: "
                         << network->failure().toStdString();
        givenRows(sharedFixture(QStringLiteral("card_patient.sql")));
        usePrinterFolder(QStringLiteral("KartuPasien"));
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        DocumentTest::SetUp();
        setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("a"), network->address());
        setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("b"), QString::number(network->port()));
        setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("NetworkTimeout"), QString::number(NetworkTimeoutSeconds));
    }

    std::unique_ptr<DroppedNetwork> network;
};

} // namespace

TEST_F(DroppedDatabaseNetwork, TheWaitEndsAfterTheTimeoutAndTheRequestCutOffPrintsNothing)
{
    // Over the relay while the network carries packets, with a login the next request keeps.
    EXPECT_EQ(request(Card), R"({"Status":"Sedang Dicetak!!"})");
    ASSERT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 1) << program.log().toStdString();

    TableLock lock(database, QStringLiteral("pasien_m"));
    {
        RawHttpClient leaving;
        ASSERT_TRUE(leaving.connectTo(program.port()));
        leaving.send("GET " + Card + " HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
        ASSERT_TRUE(TableLock::aSessionWaits(database));
    }
    ASSERT_TRUE(network->drop()) << network->failure().toStdString();
    QElapsedTimer waited;
    waited.start();
    client.send("GET /index.htm HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
    const HttpResponse page = client.readResponse(true, (NetworkTimeoutSeconds + 5) * 1000);
    EXPECT_EQ(page.body, "<p>default</p>");
    EXPECT_LT(waited.elapsed(), (NetworkTimeoutSeconds + 3) * 1000);
    const QString failedLine = QStringLiteral(", 5, 0, FAILED, :1237/printvb/Pendaftaran ");
    program.waitForLogLineWith(failedLine);
    EXPECT_EQ(program.logLines().filter(failedLine).size(), 1) << program.log().toStdString();

    // The server ends the query that lost its client once the network carries its answer.
    ASSERT_TRUE(network->restore()) << network->failure().toStdString();
    lock.release();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return database.column(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                                                  " AND query LIKE '%pasien_m%' AND pid <> pg_backend_pid()"))
                .isEmpty();
        },
        Patience::UntilHungMs));
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 1);

    EXPECT_EQ(request(Card), R"({"Status":"Sedang Dicetak!!"})");
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 2) << program.log().toStdString();
}

// The network drops while the login kept from the last request is idle: the next request's
// first exchange on it is its wait, ended at the timeout; no fresh login follows, whose own
// wait would come on top, and the document's line names the wait that ended. The request
// after it logs in again.
TEST_F(DroppedDatabaseNetwork, UnderAKeptLoginTheRequestFailsNamingItsWaitAndLogsInNoMore)
{
    EXPECT_EQ(request(Card), R"({"Status":"Sedang Dicetak!!"})");
    ASSERT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 1) << program.log().toStdString();

    ASSERT_TRUE(network->drop()) << network->failure().toStdString();
    request(Card);
    const QString failedLine = program.waitForLogLineWith(QStringLiteral(", 5, 0, FAILED, :1237/printvb/Pendaftaran "));
    EXPECT_TRUE(failedLine.contains(QStringLiteral("the database gave no answer within %1 s").arg(NetworkTimeoutSeconds)))
        << program.log().toStdString();
    EXPECT_FALSE(failedLine.contains(QStringLiteral("connection to server"))) << failedLine.toStdString();

    ASSERT_TRUE(network->restore()) << network->failure().toStdString();
    EXPECT_EQ(request(Card), R"({"Status":"Sedang Dicetak!!"})");
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 2) << program.log().toStdString();
}
