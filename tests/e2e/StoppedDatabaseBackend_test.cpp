// The hospital's database takes a document's query and never answers it, its backend
// stopped (the connection's keepalives and the TCP user timeout see a server that
// acknowledges every byte): the wait ends at the deadline, the document fails with a line
// that says so, a static file is answered meanwhile, the next request is served, and
// once the backend goes on the request cut off prints nothing.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"
#include "tests/support/TableLock.h"

#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int NetworkTimeoutSeconds = 3;
const QByteArray Card = "/printvb/Pendaftaran?cetak-kartupasien=1&id=15";

class StoppedDatabaseBackend : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("card_patient.sql")));
        usePrinterFolder(QStringLiteral("KartuPasien"));
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        DocumentTest::SetUp();
        setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("NetworkTimeout"), QString::number(NetworkTimeoutSeconds));
    }

    bool backendRuns(int pid) const
    {
        return !database.column(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE pid = %1").arg(pid)).isEmpty();
    }
};

} // namespace

TEST_F(StoppedDatabaseBackend, FailsItsDocumentAtTheDeadlineWhileOtherRequestsAreServed)
{
    // The card's query waits for a lock, and its backend is stopped there.
    TableLock lock(database, QStringLiteral("pasien_m"));
    RawHttpClient cutOff;
    ASSERT_TRUE(cutOff.connectTo(program.port()));
    cutOff.send("GET " + Card + " HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
    ASSERT_TRUE(TableLock::aSessionWaits(database));
    const QVariantList waiting = database.column(
        QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock'"));
    ASSERT_EQ(waiting.size(), 1);
    const int backend = waiting.first().toInt();
    ASSERT_EQ(::kill(backend, SIGSTOP), 0);
    const auto goOn = qScopeGuard([backend] { ::kill(backend, SIGCONT); });
    lock.release();

    EXPECT_EQ(request("/index.htm"), "<p>default</p>");
    const QString failed = QStringLiteral(", 5, 0, FAILED, ");
    EXPECT_TRUE(program.logLines().filter(failed).isEmpty()) << "the static file waited for the document";

    const QString line = program.waitForLogLineWith(
        QStringLiteral("the database gave no answer within %1 s").arg(NetworkTimeoutSeconds), Patience::UntilHungMs);
    EXPECT_TRUE(line.contains(failed)) << program.log().toStdString();
    EXPECT_EQ(program.logLines().filter(failed).size(), 1) << program.log().toStdString();
    EXPECT_TRUE(cutOff.readResponse().isValid());
    EXPECT_EQ(request(Card), R"({"Status":"Sedang Dicetak!!"})");
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 1) << program.log().toStdString();

    // Going on, the backend finds its client gone and ends without an answer anyone prints.
    ::kill(backend, SIGCONT);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !backendRuns(backend); }, Patience::UntilHungMs));
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 1);
    EXPECT_EQ(program.logLines().filter(failed).size(), 1) << program.log().toStdString();
}

// The backend of the login kept from the last request stops while it is idle: the next
// request's first exchange on it ends at the deadline, and the document's line names that
// wait and its seconds. The request after it logs in again.
TEST_F(StoppedDatabaseBackend, OfAnIdleKeptLoginFailsTheNextDocumentNamingTheWait)
{
    EXPECT_EQ(request(Card), R"({"Status":"Sedang Dicetak!!"})");
    const QVariantList kept = database.column(QStringLiteral(
        "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()"));
    ASSERT_EQ(kept.size(), 1);
    const int backend = kept.first().toInt();
    ASSERT_EQ(::kill(backend, SIGSTOP), 0);
    const auto goOn = qScopeGuard([backend] { ::kill(backend, SIGCONT); });

    request(Card);
    const QString line = program.waitForLogLineWith(QStringLiteral(", 5, 0, FAILED, "), Patience::UntilHungMs);
    EXPECT_TRUE(line.contains(QStringLiteral("the database gave no answer within %1 s to the kept login's first exchange")
                                  .arg(NetworkTimeoutSeconds)))
        << program.log().toStdString();

    ::kill(backend, SIGCONT);
    EXPECT_EQ(request(Card), R"({"Status":"Sedang Dicetak!!"})");
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 2) << program.log().toStdString();
}
