// A query held by a lock another session keeps: it runs out of the connection's
// statement time, its document fails with a line in the log, and the requests after it
// are served without waiting for the lock.
#include "tests/support/DocumentTest.h"
#include "tests/support/TableLock.h"

#include <QElapsedTimer>

namespace {

class StatementTimeout : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("card_patient.sql")));
        usePrinterFolder(QStringLiteral("KartuPasien"));
        setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("StatementTimeout"), QStringLiteral("1"));
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(StatementTimeout, AQueryPastItFailsItsDocumentAndTheNextRequestIsServed)
{
    const QByteArray card = "/printvb/Pendaftaran?cetak-kartupasien=1&id=15";
    TableLock lock(database, QStringLiteral("pasien_m"));
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(request(card), R"({"Status":"Sedang Dicetak!!"})");
    EXPECT_LT(waited.elapsed(), 5000);
    EXPECT_GE(waited.elapsed(), 900);
    const QString failed = program.waitForLogLineWith(QStringLiteral("canceling statement due to statement timeout"));
    EXPECT_TRUE(failed.contains(QStringLiteral(", 5, 0, FAILED, "))) << program.log().toStdString();
    EXPECT_TRUE(printedTexts(QStringLiteral("KartuPasien")).isEmpty());

    waited.restart();
    EXPECT_EQ(request("/index.htm"), "<p>default</p>");
    EXPECT_LT(waited.elapsed(), 500);
    lock.release();
    EXPECT_EQ(request(card), R"({"Status":"Sedang Dicetak!!"})");
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 1);
}
