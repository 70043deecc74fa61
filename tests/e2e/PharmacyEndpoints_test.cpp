// The two pharmacy endpoints through the real program: their connection check, their
// unknown keys, and the shared connection they close after every request.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QTest>

namespace {

const char *const ConnectionFailed = "database connection to \"";

class PharmacyEndpoints : public DocumentTest {
protected:
    // The failed opens the program has written so far, once at least count have arrived
    // (standard error reaches the test a little after the answer).
    qsizetype failedOpens(qsizetype count = 0)
    {
        (void)QTest::qWaitFor([&] { return program.output().count(QLatin1String(ConnectionFailed)) >= count; }, Patience::UntilHungMs);
        return program.output().count(QLatin1String(ConnectionFailed));
    }

    void pointAtDatabase(const QString &name) const
    {
        setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("e"), name);
    }
};

} // namespace

TEST_F(PharmacyEndpoints, AnswerTheirConnectionCheckAndUnknownKeys)
{
    const struct {
        const char *target;
        const char *body;
    } cases[] = {
        {"/printvb/farmasiApotik?cek-konek", R"({"Status":"Ok!!"})"},
        {"/printvb/farmasi?cek-konek", R"({"Status":"Error"})"},
        {"/printvb/farmasi?cetak-labelfarmasi=R1&view=false", R"({"Status":"Error"})"},
        {"/printvb/farmasi?cetak-LabelFarmasi%20=R1&view=false", R"({"Status":"Error"})"},
        {"/printvb/farmasiApotik?cetak-strukResep=K2&nores=SR-1&view=false&user=Dewi", R"({"Status":"Error"})"},
        {"/printvb/farmasiApotik?cetak-strukresep-OK=K2&nores=SR-1&view=false&user=Dewi", R"({"Status":"Error"})"},
        {"/printvb/farmasiApotik?Cek-konek", R"({"Status":"Error"})"},
        // Keys whose documents fail are answered all the same.
        {"/printvb/farmasi?cetak-LabelFarmasiAdmin=&view=false", R"({"Status":"Cetak Label Farmasi"})"},
        {"/printvb/farmasi?cetak-buktiantrianfarmasi=Q1&noreg=REG-1&view=false",
         R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})"},
        {"/printvb/farmasiApotik?cetak-label-etiket=K2&norec=SR-1&copies=40000",
         R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})"},
        {"/printvb/farmasi?", ""},
        {"/printvb/farmasiApotik?", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.target);
        const HttpResponse response = client.get(row.target);
        EXPECT_EQ(response.statusLine.toStdString(), "HTTP/1.1 200 ok");
        EXPECT_EQ(response.header(QStringLiteral("Content-Type")).toStdString(), "application/json");
        EXPECT_EQ(response.body.toStdString(), row.body);
    }
    const QString failed = QStringLiteral(
        "frmCetakLabelFarmasiAdmin.CetakLabelFarmasi: no prescription record number; values \"\", \"false\"");
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().contains(failed); }, Patience::UntilHungMs))
        << program.output().toStdString();
    EXPECT_EQ(failedOpens(), 0) << program.output().toStdString();
}

TEST_F(PharmacyEndpoints, TheConnectionCheckAnswersOkAlsoWhenTheDatabaseDoesNotOpen)
{
    pointAtDatabase(QStringLiteral("no_such_database"));
    EXPECT_EQ(request("/printvb/farmasiApotik?cek-konek").toStdString(), R"({"Status":"Ok!!"})");
    EXPECT_EQ(request("/printvb/farmasi?cetak-LabelFarmasi=R1&view=false").toStdString(),
              R"({"Status":"Cetak Label Farmasi"})");
    EXPECT_EQ(failedOpens(2), 2) << program.output().toStdString();
}

// A request that left the connection open would let the next one run on it: the next
// one would not read the settings again, and a database that has gone would go unnoticed.
TEST_F(PharmacyEndpoints, EveryRequestOpensWithTheSettingsAsTheyAreNow)
{
    const QByteArray targets[] = {
        "/printvb/farmasiApotik?cek-konek",
        "/printvb/farmasi?cetak-RekapReturObat=x&a=2024-03-01&b=2024-03-31&c=Dewi&view=false",
        "/printvb/farmasiApotik?cetak-strukresep=K2&nores=SR-1&view=false&user=Dewi",
        "/printvb/farmasi?cek-konek",
    };
    qsizetype failed = 0;
    for (const QByteArray &target : targets) {
        SCOPED_TRACE(target.constData());
        pointAtDatabase(database.name());
        EXPECT_FALSE(request(target).isEmpty());
        EXPECT_EQ(failedOpens(), failed) << program.output().toStdString();

        pointAtDatabase(QStringLiteral("no_such_database"));
        EXPECT_FALSE(request(target).isEmpty());
        ++failed;
        EXPECT_EQ(failedOpens(failed), failed) << program.output().toStdString();
    }
}
