#include "data/ProgramPaths.h"
#include "modules/Piutang/frmPiutang.h"
#include "tests/support/KeyTableTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *const PiutangKwitansi = R"({"Status":"Cetak Kwitansi"})";
const char *const Tagihan = R"({"Status":"Cetak Laporan Tagihan Penjamin"})";
const char *const Surat = R"({"Status":"Cetak Surat Tagihan Penjamin"})";
const char *const Kartu = R"({"Status":"Cetak Kartu Piutang Perusahaan"})";
const char *const Transaksi = R"({"Status":"Cetak Transaksi Piutang Perusahaan"})";
const char *const PiutangError = R"({"Status":"Error"})";

// The endpoint's keys in the order they are compared, each with the member it calls, the
// positions of the values it passes in parameter order, and its answer.
const KeyRow PiutangKeys[] = {
    {"cetak-kwitansiPiutang", "frmCetakKuitansiPiutangPenjamin.CetakKuitansiPiutangPenjamin", {0, 1, 2, 3}, PiutangKwitansi},
    {"cetak-LaporanTagihanPenjamin", "frmCRLaporanTagihanPenjamin.CetakLaporanTagihanPenjamin", {0, 1, 2, 3}, Tagihan},
    {"cetak-LaporanTagihanPenjaminSurat", "frmCRLaporanTagihanPenjaminSurat.CetakLaporanTagihanPenjaminSurat",
     {0, 1, 2, 3}, Surat},
    {"cetak-LaporanTagihanSuratPasien", "frmCRLaporanTagihanSuratPasien.CetakLaporanTagihanPenjaminSurat", {0, 1, 2},
     Surat},
    {"cetak-kwitansiPiutangPasien", "frmCetakKuitansiPiutangPenjaminPasien.CetakKuitansiPiutangPenjamin", {0, 1, 2},
     PiutangKwitansi},
    {"cetak-KartuPiutangPerusahaan", "frmCRKartuPiutangPerusahaan.Cetak", {1, 2, 3, 4}, Kartu},
    {"cetak-KartuPiutangPerusahaanDetail", "frmCRKartuPiutangPerusahaan.cetakDetailPeriode", {1, 2, 3, 4, 5, 6}, Kartu},
    {"cetak-RekapKartuPiutangPerusahaan", "frmCRKartuPiutangPerusahaan.cetakRekapSaldo", {1, 2, 3, 4, 5, 6}, Kartu},
    {"cetak-DaftarPembayaranPiutangPerusahaan", "frmCRPembayaranPiutangPerusahaan.Cetak", {1, 2, 3}, Kartu},
    {"cetak-DaftarPembayaranPiutangPerusahaanPeriode", "frmCRPembayaranPiutangPerusahaan.cetakTgl",
     {1, 2, 3, 4, 5, 6}, Kartu},
    {"cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode", "frmCRPembayaranPiutangPerusahaan.cetakRekap",
     {1, 2, 3, 4, 5}, Kartu},
    {"cetak-transaksipiutangperusahaan", "frmTransaksiPiutangPerusahaan.cetakTgl", {1, 2, 3, 4, 5, 6}, Transaksi},
};

const char *const AllPostings = "cetak-LaporanTagihanPenjaminAll";

class frmPiutangTest : public KeyTableTest {
protected:
    frmPiutangTest() : KeyTableTest(frmPiutang::endpoint()) {}
};

} // namespace

TEST_F(frmPiutangTest, ComparesItsThirteenKeysInTheirOrder)
{
    EXPECT_EQ(keys(), keysOf(PiutangKeys) << QString::fromLatin1(AllPostings));
}

TEST_F(frmPiutangTest, EveryKeyCallsItsMemberWithItsValuesInOrderAndAnswersItsStatus)
{
    // Parts after those a key reads play no part.
    expectEveryKeyCallsItsMember(PiutangKeys, 10);
}

TEST_F(frmPiutangTest, AKeyWithoutAllItsValuesCallsNothingAndIsStillAnswered)
{
    expectAKeyWithoutItsLastValueCallsNothing(PiutangKeys, 10);
}

TEST_F(frmPiutangTest, ReadsTheKeyAndTheValuesAsTheFrameSplitsThem)
{
    const struct {
        const char *query;
        const char *answer;
        QStringList calls;
    } cases[] = {
        {"", "", {}},
        // No connection check on this endpoint.
        {"cek-konek", PiutangError, {}},
        {"cek-konek=1", PiutangError, {}},
        // Every printing of all postings answers and prints nothing: it has no document.
        {"cetak-LaporanTagihanPenjaminAll=0&a=1&b=2&c=3&d=4&e=5&f=6&g=7", Tagihan, {}},
        {"cetak-LaporanTagihanPenjaminAll", Tagihan, {}},
        // Keys are compared with their letter case.
        {"cetak-kwitansipiutang=1&noPosting=PP-1&nama=ani&view=false", PiutangError, {}},
        {"cetak-laporantagihanpenjamin=1&noPosting=PP-1&nama=ani&view=false", PiutangError, {}},
        {"Cetak-KwitansiPiutangPasien=1&noreg=2401010001&view=false", PiutangError, {}},
        // Pair 0's value is the cashier's id; the later pairs' names play no part.
        {"cetak-kwitansiPiutang=7&x=PP-1&y=Dewi Lestari&z=false", PiutangKwitansi,
         {"frmCetakKuitansiPiutangPenjamin.CetakKuitansiPiutangPenjamin(7|PP-1|Dewi Lestari|false)"}},
        {"cetak-LaporanTagihanSuratPasien=&Noregistrasi=2401010001&view=true", Surat,
         {"frmCRLaporanTagihanSuratPasien.CetakLaporanTagihanPenjaminSurat(|2401010001|true)"}},
        // Only the text between the first and the second "=" is a value.
        {"cetak-LaporanTagihanPenjamin=1&noPosting=PP=1&nama=ani&view=false", Tagihan,
         {"frmCRLaporanTagihanPenjamin.CetakLaporanTagihanPenjamin(1|PP|ani|false)"}},
        // Three values after the key: the view is missing, so nothing is printed.
        {"cetak-LaporanTagihanPenjaminSurat=1&noPosting=PP-1&nama=ani", Surat, {}},
        {"cetak-tidakada=1&view=false", PiutangError, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

// Every member is built: a request whose member cannot run (no database here) is answered all the same.
TEST_F(frmPiutangTest, AMemberThatCannotRunFailsAndItsKeyIsAnswered)
{
    QTemporaryDir programFolder;
    ProgramPaths::setAppDir(programFolder.path());
    testing::internal::CaptureStderr();
    const QByteArray answer =
        frmPiutang::Piutang(QStringLiteral("cetak-KartuPiutangPerusahaan=0&id=1&noPosting=PP-1&nama=ani&view=false"));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer.toStdString(), Kartu);
    EXPECT_NE(written.find("database connection"), std::string::npos)
        << written;
}
