// The outpatient endpoint through the real program, headless: the chart window is made and
// loaded but never shown, and the answer follows the load.
#include "tests/support/DocumentTest.h"

namespace {

class OutpatientChart : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        givenRows(sharedFixture(QStringLiteral("odontogram-visits.sql")));
    }
};

} // namespace

TEST_F(OutpatientChart, AnswersTheChartKeyOnceTheVisitIsLoadedAndFailuresWithAnEmptyBody)
{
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
