#include "data/ProgramPaths.h"
#include "modules/pmkp/frmPmkp.h"
#include "tests/support/KeyTableTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *const Census = R"({"Status":"Cetak Laporan Pmkp","by":"ir@norwik"})";
const char *const Committee = R"({"Status":"Cetak Laporan Pmkp","by":"tbo@norwik"})";
const char *const PmkpError = R"({"Status":"Error"})";

// The endpoint's keys in the order they are compared (after "cek-konek"), each with the
// member it calls, the positions of the values it passes in parameter order, and its answer.
const KeyRow PmkpKeys[] = {
    {"cetak-lap-sensus-keselamatan-bulanan", "frmLaporanSensusBulananKeselamatan.Cetak", {1, 2, 3, 4, 5}, Census},
    {"cetak-lap-sensus-keselamatan-tahunan", "frmLaporanSensusTahunanKeselamatan.Cetak", {1, 2, 3, 4, 5}, Census},
    {"cetak-lap-sensus-keselamatan-Harian", "frmLaporanSensusHarianKeselamatan.Cetak", {1, 2, 3, 4, 5}, Census},
    {"cetak-lap-insiden-keomite-mutu", "frmLaporanInsedenKeKomiteMutu.Cetak", {1, 2}, Committee},
    {"cetak-lap-sensus-indikator-mutu", "frmLaporanSensusHarianIndikatorMutu.Cetak", {1, 2, 3, 4}, Census},
};

class frmPmkpTest : public KeyTableTest {
protected:
    frmPmkpTest() : KeyTableTest(frmPmkp::endpoint()) {}
};

} // namespace

TEST_F(frmPmkpTest, ComparesItsKeysInTheirOrder)
{
    EXPECT_EQ(keys(), QStringList{QStringLiteral("cek-konek")} + keysOf(PmkpKeys));
}

TEST_F(frmPmkpTest, EveryKeyCallsItsMemberWithItsValuesInOrderAndAnswersItsStatus)
{
    // Parts after those a key reads play no part.
    expectEveryKeyCallsItsMember(PmkpKeys, 9);
}

TEST_F(frmPmkpTest, AKeyWithoutAllItsValuesCallsNothingAndIsStillAnswered)
{
    expectAKeyWithoutItsLastValueCallsNothing(PmkpKeys, 9);
}

TEST_F(frmPmkpTest, ReadsTheKeyAndTheValuesAsTheFrameSplitsThem)
{
    const struct {
        const char *query;
        const char *answer;
        QStringList calls;
    } cases[] = {
        {"cek-konek", R"({"Status":"Ok!!"})", {}},
        {"cek-konek=1&view=false", R"({"Status":"Ok!!"})", {}},
        {"", "", {}},
        // The daily key is written with a capital "H"; no other spelling is one of the keys.
        {"cetak-lap-sensus-keselamatan-harian=1&a=2024-03-01&b=2024-03-31&c=&d=ani&e=false", PmkpError, {}},
        {"CETAK-LAP-SENSUS-KESELAMATAN-BULANAN=1&a=2024-03-01&b=2024-03-31&c=&d=ani&e=false", PmkpError, {}},
        {"cetak-lap-sensus-keselamatan-Harian=1&a=2024-03-01&b=2024-03-31&c=&d=ani&e=false", Census,
         {"frmLaporanSensusHarianKeselamatan.Cetak(2024-03-01|2024-03-31||ani|false)"}},
        // Four values after the key: the view value is missing, so nothing is printed.
        {"cetak-lap-sensus-keselamatan-bulanan=1&a=2024-03-01&b=2024-03-31&c=&d=ani", Census, {}},
        // The value of pair 0 and the names of the later pairs play no part; pairs 6 to 8 are read by no key.
        {"cetak-lap-sensus-indikator-mutu=x&a=2019-05&b=&c=&d=false", Census,
         {"frmLaporanSensusHarianIndikatorMutu.Cetak(2019-05|||false)"}},
        {"cetak-lap-sensus-keselamatan-tahunan&a=2024-01-01&b=2024-12-31&c=7&d=ani&e=true&f=6&g=7&h=8", Census,
         {"frmLaporanSensusTahunanKeselamatan.Cetak(2024-01-01|2024-12-31|7|ani|true)"}},
        {"cetak-lap-insiden-keomite-mutu=0&norec=LI-1&view=false", Committee,
         {"frmLaporanInsedenKeKomiteMutu.Cetak(LI-1|false)"}},
        // Only the text between the first and the second "=" is a value.
        {"cetak-lap-insiden-keomite-mutu=0&norec=LI=1&view=false", Committee,
         {"frmLaporanInsedenKeKomiteMutu.Cetak(LI|false)"}},
        {"cetak-tidakada=1&view=false", PmkpError, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

// Every member is built: the committee report, failing on a closed connection, stands for
// a member that fails.
TEST_F(frmPmkpTest, AMemberThatFailsNamesItselfAndItsKeyIsAnswered)
{
    QTemporaryDir programFolder;
    ProgramPaths::setAppDir(programFolder.path());
    testing::internal::CaptureStderr();
    const QByteArray answer = frmPmkp::pmkp(QStringLiteral("cetak-lap-insiden-keomite-mutu=0&norec=LI-1&view=false"));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer.toStdString(), Committee);
    EXPECT_NE(written.find("cetak-lap-insiden-keomite-mutu: frmLaporanInsedenKeKomiteMutu.Cetak: "), std::string::npos)
        << written;
}
