/*
 * Checks the key table behind frmRekamMedis::endpoint(): the order of its keys, the member and
 * values behind each, and the JSON it answers. RekamMedisKeys holds the expected table, which the
 * first three tests walk through helpers of the KeyTableTest fixture. The splitting test sends
 * literal queries instead and compares both the answer and the calls left in the recorder. The
 * last test goes through frmRekamMedis::Fungsi, where a member really runs and fails, so it needs
 * a program folder and reads stderr.
 */
#include "data/ProgramPaths.h"
#include "modules/rekammedis/frmRekamMedis.h"
#include "tests/support/KeyTableTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Resume and Workbook carry the same Status and differ in "by" alone, so only a comparison of the
// whole body tells a resume key from a workbook key.
const char *const Resume = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const char *const Workbook = R"({"Status":"Sedang Dicetak!!","by":"vesmar"})";
// The census and error answers have no "by" field, and the comparison of whole bodies would notice
// one.
const char *const RekamMedisCensus = R"({"Status":"Cetak Laporan Sensus Harian"})";
const char *const RekamMedisError = R"({"Status":"Error"})";

// The endpoint's keys in the order they are compared (after "cek-konek"), each with the
// member it calls, the positions of the values it passes in parameter order, and its answer.
const KeyRow RekamMedisKeys[] = {
    {"cetak-resume-rj", "frmCrResumeRawatJalan.Cetak", {0, 1}, Resume},
    {"cetak-resume-ri", "frmCrResumeRawatInap.Cetak", {0, 1, 2}, Resume},
    {"cetak-data-dasar-rumah-sakit", "frmCetakDataDasarRumahSakit.Cetak", {}, Workbook},
    {"cetak-data-fasilitas-tempat-tidur", "frmCetakDataFasilitasTempatTidur.Cetak", {}, Workbook},
    {"cetak-ketenagaan", "frmCetakDataKetenagaan.Cetak", {}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-cara-bayar", "frmCetakCaraBayar.Cetak", {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-rujukan", "frmCetakKegiatanRujukan.Cetak", {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-rawat-darurat",
     "frmCetakDataKegiatanPelayananRawatdarurat.Cetak", {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-radiologi", "frmCetakKegiatanRadiologi.Cetak", {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-jiwa", "frmCetakKegiatanKesehatanJiwa.Cetak", {1},
     Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-khusus", "frmCetakKegiatanPelayananKhusus.Cetak", {1},
     Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-pelayanan-rehabilitasi-medik", "frmCetakPelayananRehabilitasiMedik.Cetak",
     {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-pemeriksaan-laboratorium", "frmCetakPemeriksaanLaboratorium.Cetak", {1},
     Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-gigi-mulut", "frmCetakKegiatanKesehatanGigiMulut.Cetak",
     {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-pembedahan", "frmCetakKegiatanPembedahan.Cetak", {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-pengadaan-obat-penulisan-pelayanan-resep",
     "frmPengadaanObatPenulisanPelayananResep.Cetak", {1}, Workbook},
    {"cetak-data-kegiatan-pelayanan-rs-kegiatan-keluarga-berencana", "frmKegiatanKeluargaBerencana.Cetak", {1},
     Workbook},
    {"cetak-lap-sensus-harian", "frmCetakLapSensusHarian.Cetak", {1, 2, 3}, RekamMedisCensus},
};

class frmRekamMedisTest : public KeyTableTest {
protected:
    // The base class gets the endpoint once here; keys(), answer() and the recorder used below
    // then all work on this table.
    frmRekamMedisTest() : KeyTableTest(frmRekamMedis::endpoint()) {}
};

} // namespace

TEST_F(frmRekamMedisTest, ComparesItsKeysInTheirOrder)
{
    // "cek-konek" is put in front by hand because it calls no member and so has no row in
    // RekamMedisKeys. List equality covers length and order, so an added, missing or moved key
    // fails here.
    EXPECT_EQ(keys(), QStringList{QStringLiteral("cek-konek")} + keysOf(RekamMedisKeys));
}

// Position 0 is the key's own value and position 1 that of the next pair. A row with {1} therefore
// drops the key's value: "cetak-data-kegiatan-pelayanan-rs-cara-bayar=x&tahun=2024" must end in
// Cetak(2024). A row with {} is called with no values at all.
TEST_F(frmRekamMedisTest, EveryKeyCallsItsMemberWithItsValuesInOrderAndAnswersItsStatus)
{
    // Parts after those a key reads play no part.
    expectEveryKeyCallsItsMember(RekamMedisKeys, 8);
}

TEST_F(frmRekamMedisTest, AKeyWithoutAllItsValuesCallsNothingAndIsStillAnswered)
{
    // The answer does not show that the call was left out: "cetak-resume-rj=00012345" lacks
    // position 1, calls nothing and still gets the Resume body.
    expectAKeyWithoutItsLastValueCallsNothing(RekamMedisKeys, 8);
}

TEST_F(frmRekamMedisTest, ReadsTheKeyAndTheValuesAsTheFrameSplitsThem)
{
    // An empty calls list means that no member may be called. Keys must match exactly, so another
    // case, a trailing space or an unknown name gives the error body, while an empty query gives
    // an empty one.
    const struct {
        const char *query;
        const char *answer;
        QStringList calls;
    } cases[] = {
        {"cek-konek", R"({"Status":"Ok!!"})", {}},
        {"cek-konek=1&view=false", R"({"Status":"Ok!!"})", {}},
        {"Cek-Konek", RekamMedisError, {}},
        {"CETAK-RESUME-RJ=0001&view=false", RekamMedisError, {}},
        {"cetak-resume-rj =0001&view=false", RekamMedisError, {}},
        {"cetak-tidakada=1&view=false", RekamMedisError, {}},
        {"", "", {}},
        // The medical-record number is the key's own value; the names of later pairs are free.
        {"cetak-resume-rj=00012345&view=false", Resume, {"frmCrResumeRawatJalan.Cetak(00012345|false)"}},
        {"cetak-resume-rj=00012345", Resume, {}},
        {"cetak-resume-ri=00012345&a=RI-1&b=true", Resume, {"frmCrResumeRawatInap.Cetak(00012345|RI-1|true)"}},
        {"cetak-resume-ri=00012345&norec=RI-1", Resume, {}},
        // Only the text between the first and the second "=" is a value.
        {"cetak-resume-ri=000=12345&norec=RI-1&view=fal=se", Resume,
         {"frmCrResumeRawatInap.Cetak(000|RI-1|fal)"}},
        {"cetak-resume-rj=&view=", Resume, {"frmCrResumeRawatJalan.Cetak(|)"}},
        // The census without its view value is not printed.
        {"cetak-lap-sensus-harian=1&tglAwal=2024-03-01&tglAkhir=2024-03-31", RekamMedisCensus, {}},
        {"cetak-lap-sensus-harian=1&tglAwal=2024-03-01&tglAkhir=2024-03-31&view=false", RekamMedisCensus,
         {"frmCetakLapSensusHarian.Cetak(2024-03-01|2024-03-31|false)"}},
        {"cetak-ketenagaan", Workbook, {"frmCetakDataKetenagaan.Cetak()"}},
        {"cetak-data-kegiatan-pelayanan-rs-cara-bayar=x&tahun=2024", Workbook, {"frmCetakCaraBayar.Cetak(2024)"}},
    };
    for (const auto &c : cases) {
        // The trace adds the query to a failure message, since all cases share the same two
        // checks.
        SCOPED_TRACE(c.query);
        // answer() has to run before the recorder is read. Nothing in this loop empties the
        // recorder, so the check after it relies on finding the calls of this query alone.
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

TEST_F(frmRekamMedisTest, AFailingMemberIsNamedAndItsKeyIsAnswered)
{
    // The folder is new and empty, and it must exist until Fungsi has returned, so it is declared
    // before the call.
    QTemporaryDir programFolder;
    ProgramPaths::setAppDir(programFolder.path());
    // The capture wraps just the one call. It must be ended by GetCapturedStderr, or the output of
    // later code would be swallowed as well.
    testing::internal::CaptureStderr();
    const QByteArray answer = frmRekamMedis::Fungsi(
        QStringLiteral("cetak-lap-sensus-harian=x&tglAwal=2024-01-01&tglAkhir=2024-01-31&view=false"));
    const std::string written = testing::internal::GetCapturedStderr();
    // The body is the same as for a printed census; the failure shows only in the text written to
    // stderr, which names the key, the member and the cause.
    EXPECT_EQ(answer.toStdString(), RekamMedisCensus);
    // Without a database the census cannot be made.
    EXPECT_NE(written.find("cetak-lap-sensus-harian: frmCetakLapSensusHarian.Cetak: crCetakLapSensusHarian: the query failed"),
              std::string::npos)
        << written;
}
