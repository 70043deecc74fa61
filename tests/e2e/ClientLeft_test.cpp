// A request that waits for its turn while the program is busy with another, and whose
// client closes meanwhile: the real program serves nothing for it and prints nothing.
#include "tests/support/DocumentTest.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

const QByteArray Receipt = "/printvb/kasir?cetak-kwitansi=1&no=2403010001&view=false";

// A session of the test's own that holds a table locked until release(), so that a
// request reading it waits inside the program.
class TableLock {
public:
    TableLock(const TestDatabase &database, const QString &table)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Name);
        db.setHostName(database.host());
        if (!database.port().isEmpty())
            db.setPort(database.port().toInt());
        db.setUserName(database.user());
        db.setPassword(database.password());
        db.setDatabaseName(database.name());
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery lock(db);
        EXPECT_TRUE(lock.exec(QStringLiteral("BEGIN")));
        EXPECT_TRUE(lock.exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(table)));
    }
    ~TableLock()
    {
        release();
        QSqlDatabase::removeDatabase(Name);
    }
    void release()
    {
        QSqlDatabase db = QSqlDatabase::database(Name, false);
        if (db.isOpen()) {
            QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
    }

private:
    static inline const QString Name = QStringLiteral("table lock");
};

class ClientLeft : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("receipt.sql")));
        usePrinterFolder(QStringLiteral("Kwitansi"));
        DocumentTest::SetUp();
    }

    bool programWaitsForTheLock() const
    {
        return QTest::qWaitFor(
            [&] {
                return !database.column(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                                                       " AND wait_event_type = 'Lock'"))
                            .isEmpty();
            },
            10000);
    }
};

} // namespace

TEST_F(ClientLeft, ARequestWhoseClientClosedBeforeItsTurnPrintsNothing)
{
    TableLock lock(database, QStringLiteral("strukbuktipenerimaan_t"));
    client.send("GET " + Receipt + " HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(programWaitsForTheLock());
    {
        RawHttpClient leaving;
        ASSERT_TRUE(leaving.connectTo(program.port()));
        leaving.send("GET " + Receipt + " HTTP/1.1\r\n\r\n");
    }
    lock.release();
    EXPECT_EQ(client.readResponse().body.toStdString(), R"({"Status":"Cetak Kwitansi"})");

    const QString line = QStringLiteral(", 2, 2, ERROR, 127.0.0.1:1237/printvb/kasirClient closed before its turn: GET ")
                       + QString::fromLatin1(Receipt) + QStringLiteral(" HTTP/1.1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.logLines().last().endsWith(line); }, 5000))
        << program.logLines().join(u'\n').toStdString();
    EXPECT_EQ(program.logLines().filter(QStringLiteral("Client closed")).size(), 1);
    // The program goes on as before: the next request prints the second receipt.
    EXPECT_EQ(request(Receipt).toStdString(), R"({"Status":"Cetak Kwitansi"})");
    EXPECT_EQ(printedTexts(QStringLiteral("Kwitansi")).size(), 2);
}
