#include "data/ProgramPaths.h"
#include "modules/rekammedis/frmRekamMedis.h"
#include "tests/support/KeyTableQuery.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *const Resume = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const char *const Workbook = R"({"Status":"Sedang Dicetak!!","by":"vesmar"})";
const char *const Census = R"({"Status":"Cetak Laporan Sensus Harian"})";
const char *const Error = R"({"Status":"Error"})";

struct KeyRow {
    const char *key;
    const char *member;
    QList<int> positions;
    const char *answer;
};

// The endpoint's keys in the order they are compared (after "cek-konek"), each with the
// member it calls, the positions of the values it passes in parameter order, and its answer.
const KeyRow Keys[] = {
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
    {"cetak-lap-sensus-harian", "frmCetakLapSensusHarian.Cetak", {1, 2, 3}, Census},
};

class frmRekamMedisTest : public ::testing::Test {
protected:
    std::string answer(const QString &query)
    {
        recorder.calls.clear();
        return frmRekamMedis::endpoint().withInvoker(recorder.invoker()).dispatch(query).toStdString();
    }

    // Opening the connection without settings tells the operator.
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;
};

} // namespace

using KeyTableQuery::callOf;
using KeyTableQuery::queryOf;

TEST_F(frmRekamMedisTest, ComparesItsKeysInTheirOrder)
{
    QStringList expected{QStringLiteral("cek-konek")};
    for (const KeyRow &row : Keys)
        expected << QString::fromLatin1(row.key);
    QStringList keys;
    for (const EndpointDispatcher::Row &row : frmRekamMedis::endpoint().rows())
        keys << row.key;
    EXPECT_EQ(keys, expected);
}

TEST_F(frmRekamMedisTest, EveryKeyCallsItsMemberWithItsValuesInOrderAndAnswersItsStatus)
{
    for (const KeyRow &row : Keys) {
        SCOPED_TRACE(row.key);
        // Eight parts: those after the ones the key reads play no part.
        EXPECT_EQ(answer(queryOf(row.key, 8)), row.answer);
        EXPECT_EQ(recorder.calls, QStringList{callOf(row.member, row.positions)});
        // The key alone: only a member that takes no value is called.
        EXPECT_EQ(answer(QString::fromLatin1(row.key)), row.answer);
        EXPECT_EQ(recorder.calls.size(), row.positions.isEmpty() ? 1 : 0);
    }
}

TEST_F(frmRekamMedisTest, AKeyWithoutAllItsValuesCallsNothingAndIsStillAnswered)
{
    for (const KeyRow &row : Keys) {
        if (row.positions.isEmpty())
            continue;
        SCOPED_TRACE(row.key);
        const int last = row.positions.last();
        // The last value's part missing, or there without "=".
        EXPECT_EQ(answer(queryOf(row.key, last)), row.answer);
        EXPECT_TRUE(recorder.calls.isEmpty());
        EXPECT_EQ(answer(queryOf(row.key, 8, last)), row.answer);
        EXPECT_TRUE(recorder.calls.isEmpty());
    }
}

TEST_F(frmRekamMedisTest, ReadsTheKeyAndTheValuesAsTheFrameSplitsThem)
{
    const struct {
        const char *query;
        const char *answer;
        QStringList calls;
    } cases[] = {
        {"cek-konek", R"({"Status":"Ok!!"})", {}},
        {"cek-konek=1&view=false", R"({"Status":"Ok!!"})", {}},
        {"Cek-Konek", Error, {}},
        {"CETAK-RESUME-RJ=0001&view=false", Error, {}},
        {"cetak-resume-rj =0001&view=false", Error, {}},
        {"cetak-tidakada=1&view=false", Error, {}},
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
        {"cetak-lap-sensus-harian=1&tglAwal=2024-03-01&tglAkhir=2024-03-31", Census, {}},
        {"cetak-lap-sensus-harian=1&tglAwal=2024-03-01&tglAkhir=2024-03-31&view=false", Census,
         {"frmCetakLapSensusHarian.Cetak(2024-03-01|2024-03-31|false)"}},
        {"cetak-ketenagaan", Workbook, {"frmCetakDataKetenagaan.Cetak()"}},
        {"cetak-data-kegiatan-pelayanan-rs-cara-bayar=x&tahun=2024", Workbook, {"frmCetakCaraBayar.Cetak(2024)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

TEST_F(frmRekamMedisTest, AFailingMemberIsNamedAndItsKeyIsAnswered)
{
    QTemporaryDir programFolder;
    ProgramPaths::setAppDir(programFolder.path());
    testing::internal::CaptureStderr();
    const QByteArray answer = frmRekamMedis::Fungsi(
        QStringLiteral("cetak-lap-sensus-harian=x&tglAwal=2024-01-01&tglAkhir=2024-01-31&view=false"));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer.toStdString(), Census);
    // Without a database the census cannot be made.
    EXPECT_NE(written.find("cetak-lap-sensus-harian: frmCetakLapSensusHarian.Cetak: crCetakLapSensusHarian: the query failed"),
              std::string::npos)
        << written;
}
