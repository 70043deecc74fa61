// The company-payer receipt list of a month with a bill of three guarantor shares and a
// cancelled bill: the patient's amount due counts once per bill, a cancelled bill nowhere.
#include "tests/support/CashierReportTest.h"
#include "tests/support/PrintedAmounts.h"

using namespace PrintedAmounts;

namespace {

// NV-12: a bill of 500,000 of which the patient must pay 150,000 and three shares cover the
// rest; NV-34: a cancelled bill with a share.
const char *const CompanyPayerReceiptsFixture = R"(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-12', 'Ahmad'), (2, 'RM-34', 'Siti');
INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Poli Penyakit Dalam');
INSERT INTO kelompokpasien_m VALUES (5, 'Perusahaan');
INSERT INTO produk_m (id, namaproduk) VALUES (501, 'Konsultasi');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk, objectruanganlastfk) VALUES
  ('pd12', 'NV-12', 1, '2025-11-04 08:00', 5, 31), ('pd34', 'NV-34', 2, '2025-11-05 08:00', 5, 31);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('ap12', 'pd12', 31), ('ap34', 'pd34', 31);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, statusenabled) VALUES
  ('sp12', 'pd12', 1, '2025-11-04 12:00', 150000, true), ('sp34', 'pd34', 2, '2025-11-05 12:00', 80000, false);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, strukfk) VALUES
  ('pp12', 'ap12', 501, 1, 500000, 'sp12'), ('pp34', 'ap34', 501, 1, 200000, 'sp34');
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalharusdibayar, totalsudahdibayar, totalbiaya,
                                      noverifikasi) VALUES
  ('spp12a', 'sp12', 200000, 150000, 0, 500000, 'V-1'), ('spp12b', 'sp12', 100000, 150000, 0, 500000, 'V-2'),
  ('spp12c', 'sp12', 50000, 150000, 0, 500000, 'V-3'), ('spp34', 'sp34', 120000, 80000, 0, 200000, 'V-4');
)";

class CompanyPayerReceipts : public CashierReportTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CompanyPayerReceiptsFixture));
        usePrinterFolder(QStringLiteral("LaporanPenerimaan"));
        CashierReportTest::SetUp();
    }
};

} // namespace

TEST_F(CompanyPayerReceipts, TheListCountsWhatEachStandingBillsPatientMustPayOnce)
{
    const QStringList lines = print(QStringLiteral("LaporanPenerimaan"),
                                    "cetak-laporan-penerimaan-kasir-perusahaan=Dewi&tglAwal=2025-11-01+00:00:00"
                                    "&tglAkhir=2025-11-30+23:59:59&p3=&p4=&p5=&view=false",
                                    R"({"Status":"Cetak Laporan Penerimaan Kasir Perusahaan","by":"ul@norwik"})");
    const std::string printed = lines.join(u'\n').toStdString();
    EXPECT_EQ(linesWith(lines, {QStringLiteral("NV-12")}).size(), 3) << printed;
    EXPECT_TRUE(linesWith(lines, {QStringLiteral("NV-34")}).isEmpty()) << "the cancelled bill of NV-34 is listed\n" << printed;
    // Harus Dibayar, the guarantors' shares and what is left.
    const QList<Cents> total = amountsOf(lineWith(lines, {QStringLiteral("TOTAL")}));
    ASSERT_EQ(total.size(), 3) << printed;
    EXPECT_EQ(rupiah(total[0]), rupiah(15000000)) << "TOTAL Harus Dibayar against NV-12's amount due, once\n" << printed;
    EXPECT_EQ(rupiah(total[1]), rupiah(35000000)) << "TOTAL of the shares against NV-12's three shares\n" << printed;
}
