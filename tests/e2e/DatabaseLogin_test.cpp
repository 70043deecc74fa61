// The real program's server login: documents in a row share one, and a new one follows
// a change of the connection settings or a login the server has ended, so every
// document is read with the settings as they are at its request.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QTest>

namespace {

const QByteArray DatabaseLoginReceipt = "/printvb/kasir?cetak-kwitansi=1&no=2403010001&view=false";
const char ReceiptAnswer[] = R"({"Status":"Cetak Kwitansi"})";

class DatabaseLogin : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("receipt.sql")));
        usePrinterFolder(QStringLiteral("Kwitansi"));
        DocumentTest::SetUp();
    }

    // The text of the receipt one request printed; empty when it printed none.
    QString printReceipt()
    {
        const qsizetype before = printedTexts(QStringLiteral("Kwitansi")).size();
        EXPECT_EQ(request(DatabaseLoginReceipt).toStdString(), ReceiptAnswer);
        const QStringList printed = printedTexts(QStringLiteral("Kwitansi"));
        return printed.size() == before + 1 ? oneLine(printed.last()) : QString();
    }

    // The clients' sessions on db, but for the test's own (an autovacuum worker on db is none).
    static QVariantList sessionsOn(const TestDatabase &db)
    {
        return db.column(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                                        " AND backend_type = 'client backend' AND pid <> pg_backend_pid()"
                                        " ORDER BY pid"));
    }

    // A login that is ended goes from the server's list a moment later.
    static bool noSessionsOn(const TestDatabase &db)
    {
        return QTest::qWaitFor([&] { return sessionsOn(db).isEmpty(); }, Patience::UntilHungMs);
    }
};

} // namespace

TEST_F(DatabaseLogin, DocumentsInARowShareOneLoginAndALoginTheServerEndedIsRenewed)
{
    EXPECT_TRUE(printReceipt().contains(QStringLiteral("Ahmad Fauzi")));
    const QVariantList first = sessionsOn(database);
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(printReceipt().contains(QStringLiteral("Ahmad Fauzi")));
    EXPECT_EQ(sessionsOn(database), first);

    // A restart of the server ends the program's login just as this does.
    database.execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(first[0].toInt()));
    ASSERT_TRUE(noSessionsOn(database));
    EXPECT_TRUE(printReceipt().contains(QStringLiteral("Ahmad Fauzi")));
    const QVariantList renewed = sessionsOn(database);
    ASSERT_EQ(renewed.size(), 1);
    EXPECT_NE(renewed, first);
    EXPECT_FALSE(program.output().contains(QStringLiteral("Koneksi ke database error"))) << program.output().toStdString();
}

TEST_F(DatabaseLogin, ASettingChangedBetweenTwoRequestsTakesEffectOnTheSecond)
{
    TestDatabase other;
    other.execute(sharedFixture(QStringLiteral("receipt.sql")));
    other.execute(QStringLiteral("UPDATE pasien_m SET namapasien = 'Siti Rahma'"));
    EXPECT_TRUE(printReceipt().contains(QStringLiteral("Ahmad Fauzi")));
    const QVariantList first = sessionsOn(database);
    ASSERT_EQ(first.size(), 1);

    other.writeConnectionSettings(program.appDir());
    EXPECT_TRUE(printReceipt().contains(QStringLiteral("Siti Rahma")));
    EXPECT_TRUE(noSessionsOn(database));
    EXPECT_EQ(sessionsOn(other).size(), 1);

    // A password the server refuses fails the document, as a failed open always has.
    setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("d"), QStringLiteral("wrong password"));
    EXPECT_TRUE(printReceipt().isEmpty());
    EXPECT_TRUE(program.output().contains(QStringLiteral("Koneksi ke database error"))) << program.output().toStdString();
    // The log names the database and the server's reason, never the password.
    const QString logged = program.waitForLogLineWith(QStringLiteral("database connection to \"%1\": ").arg(other.name()));
    EXPECT_TRUE(logged.contains(QStringLiteral(", 5, 0, FAILED, :1237/printvb/kasir "))) << program.log().toStdString();
    EXPECT_FALSE(program.log().contains("wrong password")) << program.log().toStdString();
    EXPECT_TRUE(noSessionsOn(other));

    database.writeConnectionSettings(program.appDir());
    EXPECT_TRUE(printReceipt().contains(QStringLiteral("Ahmad Fauzi")));
    const QVariantList again = sessionsOn(database);
    ASSERT_EQ(again.size(), 1);
    EXPECT_NE(again, first);
}

// A login that cannot even be tried, and the documents' queries on the connection that did
// not open: every line of the failure says why.
// The longest network timeout the setting takes still logs in: the system's probe times
// have a limit of their own below it.
TEST_F(DatabaseLogin, TheLongestNetworkTimeoutStillLogsIn)
{
    setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("NetworkTimeout"), QStringLiteral("2000000"));
    EXPECT_FALSE(printReceipt().isEmpty()) << program.log().toStdString();
}

TEST_F(DatabaseLogin, EveryFailedLineOfAnUnopenedConnectionSaysWhy)
{
    setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("b"), QStringLiteral("abc"));
    EXPECT_TRUE(printReceipt().isEmpty());
    request("/printvb/laporanPelayanan?cetak-BukuRegisterPelayanan=1&tglAwal=2024-03-01&tglAkhir=2024-03-01&view=false");
    const QString login = program.waitForLogLineWith(QStringLiteral("database connection to \"%1\": ").arg(database.name()));
    EXPECT_TRUE(login.endsWith(QStringLiteral("the port \"abc\" is not a number"))) << login.toStdString();
    const QStringList failed = program.logLines().filter(QStringLiteral(", 5, 0, FAILED, "));
    EXPECT_GE(failed.size(), 2) << program.log().toStdString();
    for (const QString &line : failed) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(line.trimmed().endsWith(u':'));
    }
}
