// A NUL in a request value, which the database's text cannot hold and the driver would
// cut the statement at, refused before any query.
#include "tests/support/DocumentTest.h"

namespace {

class NulValue : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("card_patient.sql")));
        usePrinterFolder(QStringLiteral("KartuPasien"));
        DocumentTest::SetUp();
    }
};

} // namespace

// The document fails with a line naming the value, before any query, and the next request
// prints as ever.
TEST_F(NulValue, FailsTheDocumentWithALineNamingTheValue)
{
    EXPECT_EQ(request("/printvb/Pendaftaran?cetak-kartupasien=1&id=15%00x"), R"({"Status":"Sedang Dicetak!!"})");
    const QString failed = program.waitForLogLineWith(QStringLiteral("value 1 (id) holds a NUL character"));
    EXPECT_TRUE(failed.contains(QStringLiteral(", 5, 0, FAILED, :1237/printvb/Pendaftaran "))) << program.log().toStdString();
    EXPECT_FALSE(program.log().contains("unterminated")) << program.log().toStdString();
    EXPECT_TRUE(printedTexts(QStringLiteral("KartuPasien")).isEmpty());

    EXPECT_EQ(request("/printvb/Pendaftaran?cetak-kartupasien=1&id=15"), R"({"Status":"Sedang Dicetak!!"})");
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), 1);
}
