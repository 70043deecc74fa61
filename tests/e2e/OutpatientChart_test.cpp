// The outpatient endpoint through the real program, headless: the chart window is made and
// loaded but never shown, and the answer follows the load.
#include "tests/support/DocumentTest.h"

namespace {

// Sets up visit rows and chart settings for each test; the tests then send requests to the running
// program and judge it by response body and, for a replayed chart, by its output.
class OutpatientChart : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        givenRows(sharedFixture(QStringLiteral("odontogram-visits.sql")));
        // Has to follow the base set-up and come before the first request, whose chart load
        // depends on these settings.
        charts.writeChartSettings(program.appDir());
    }

    TestDatabase charts;
};

} // namespace

TEST_F(OutpatientChart, AnswersTheChartKeyOnceTheVisitIsLoadedAndFailuresWithAnEmptyBody)
{
    // The key counts with or without a value but only in lower case, and an empty norec_apd still
    // answers. Four parameters without the key give Error; three parameters, a dokter that is no
    // number or no query give an empty body. The last row repeats the first, so a failure must not
    // spoil later requests.
    const struct {
        const char *target;
        const char *body;
    } cases[] = {
        {"/formvb/rawat-jalan?form-odontogram=1&norec_apd=APD-1&dokter=7&IdUser=12", R"({"Status":"Cetak Billing!!"})"},
        {"/formvb/rawat-jalan?form-odontogram&norec_apd=APD-2&dokter=7&IdUser=12", R"({"Status":"Cetak Billing!!"})"},
        {"/formvb/rawat-jalan?form-odontogram=1&norec_apd=APD-1&dokter=40000&IdUser=12",
         R"({"Status":"Cetak Billing!!"})"},
        {"/formvb/rawat-jalan?form-odontogram=1&norec_apd=&dokter=7&IdUser=12", R"({"Status":"Cetak Billing!!"})"},
        {"/formvb/rawat-jalan?FORM-ODONTOGRAM=1&norec_apd=APD-1&dokter=7&IdUser=12", R"({"Status":"Error"})"},
        {"/formvb/rawat-jalan?cek-konek=1&a=1&b=2&c=3", R"({"Status":"Error"})"},
        {"/formvb/rawat-jalan?form-odontogram=1&norec_apd=APD-1&dokter=7", ""},
        {"/formvb/rawat-jalan?form-odontogram=1&norec_apd=APD-1&dokter=tujuh&IdUser=12", ""},
        {"/formvb/rawat-jalan?", ""},
        {"/formvb/rawat-jalan?form-odontogram=1&norec_apd=APD-1&dokter=7&IdUser=12", R"({"Status":"Cetak Billing!!"})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(request(c.target).toStdString(), c.body);
    }
}

TEST_F(OutpatientChart, AVisitWhosePatientHasAStoredChartAnswersAfterTheReplay)
{
    // Both teeth hang on the one header through catatanodontofk. Tooth 36 has gigihilang and
    // jembatan both Y, so the replay meets a missing tooth that carries another mark.
    charts.execute(QStringLiteral(
        "INSERT INTO catatanodonto_t (norec, nocmfk, keterangan) VALUES ('0000000001', 70, 'kontrol');"
        "INSERT INTO detailcatatanodonto_t (norec, catatanodontofk, nodiagramodonto, kariesatas, gigihilang, jembatan)"
        " VALUES ('0000000001', '0000000001', 11, 'Y', 'T', 'T'), ('0000000002', '0000000001', 36, 'T', 'Y', 'Y');"));
    EXPECT_EQ(request("/formvb/rawat-jalan?form-odontogram=1&norec_apd=APD-3&dokter=7&IdUser=12").toStdString(),
              R"({"Status":"Cetak Billing!!"})");
    // The body equals that of a visit without a stored chart, so only the output can reveal this
    // message.
    EXPECT_FALSE(program.output().contains("Gigi sudah hilang!")) << program.output().toStdString();
}
