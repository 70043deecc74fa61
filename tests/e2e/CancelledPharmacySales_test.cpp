// The pharmacy's sales reports of a day that holds a cancelled sale and a prescription billed
// on a cancelled bill: neither sold anything, so every report prints what it prints with
// them deleted, to the cent, whether the flags are booleans or small integers.
#include "tests/support/DocumentTest.h"
#include "tests/support/DocumentTable.h"

namespace {

// 15 March 2027. RS-0001 (10.000,00 of a drug and 2.345,67 of a consumable) on a bill that
// stands (its flag NULL); OB-0001 (1.500,00 and 500,00) that stands (true). RS-0002
// (3.000,00 and 333,33) on a cancelled bill, and OB-0002 (7.000,00 and 777,00), cancelled,
// whose receipt still stands.
const QString CancelledPharmacySalesFixture = QStringLiteral(R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna'), (21, 'Dewi Kasir'), (31, 'Apt. Sari');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'kasir1', 21);
INSERT INTO jeniskelamin_m (id, jeniskelamin) VALUES (1, 'Laki-laki');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk) VALUES (1, 'RM-001', 'Ahmad Fauzi', 1);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Merdeka 1');
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Dalam', 18), (41, 'Depo RJ', 18);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk) VALUES (1518, 'Alat Kesehatan');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (601, 'Paracetamol', NULL), (602, 'Kasa Steril', 1518);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk, nosbmlastfk) VALUES
  ('pd1', 'REG-001', 1, 1, 'sbm-bill1');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'pd1', 31);
INSERT INTO strukresep_t (norec, pasienfk, tglresep, noresep, penulisresepfk, ruanganfk) VALUES
  ('sr1', 'apd1', '2027-03-15 09:00', 'RS-0001', 11, 41), ('sr2', 'apd1', '2027-03-15 10:00', 'RS-0002', 11, 41);
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, noregistrasifk, nocmfk, namapasien_klien, tglstruk,
                              totalharusdibayar, objectpegawaipenanggungjawabfk, objectruanganfk,
                              objectkelompoktransaksifk, nosbmlastfk, statusenabled) VALUES
  ('sp-bill1', 'SP-0001', NULL, 'pd1', 1, NULL, '2027-03-15 09:30', 12345.67, NULL, 41, NULL, 'sbm-bill1', NULL),
  ('sp-bill2', 'SP-0002', NULL, 'pd1', 1, NULL, '2027-03-15 10:30', 3333.33, NULL, 41, NULL, NULL, false),
  ('sp-ob1', 'OB-0001', '-', NULL, NULL, 'Budi', '2027-03-15 11:00', 2000, 31, 41, 2, 'sbm-ob1', true),
  ('sp-ob2', 'OB-0002', '-', NULL, NULL, 'Batal', '2027-03-15 12:00', 7777, 31, 41, 2, 'sbm-ob2', false);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, strukresepfk, strukfk, rke) VALUES
  ('pp1', 'apd1', 601, 1, 10000, 'sr1', 'sp-bill1', '1'), ('pp2', 'apd1', 602, 1, 2345.67, 'sr1', 'sp-bill1', '2'),
  ('pp3', 'apd1', 601, 1, 3000, 'sr2', 'sp-bill2', '1'), ('pp4', 'apd1', 602, 1, 333.33, 'sr2', 'sp-bill2', '2');
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, resepke) VALUES
  ('spd1', 'sp-ob1', 601, 1, 1500, 1), ('spd2', 'sp-ob1', 602, 1, 500, 2),
  ('spd3', 'sp-ob2', 601, 1, 7000, 1), ('spd4', 'sp-ob2', 602, 1, 777, 2);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk, statusenabled) VALUES
  ('sbm-bill1', 'sp-bill1', '2027-03-15 09:40', 12345.67, 1, true),
  ('sbm-ob1', 'sp-ob1', '2027-03-15 11:05', 2000, 1, true), ('sbm-ob2', 'sp-ob2', '2027-03-15 12:05', 7777, 1, true);
)");

// Removes what the fixture cancels: the sale OB-0002 with its lines and receipt, and the bill
// SP-0002 with its lines and the prescription RS-0002. Rows that point at a bill or a prescription
// go before it, so the order would hold under foreign keys too. Deleting lines by bill is enough
// for RS-0002: pp3 and pp4 are its only lines, and both are on sp-bill2.
const QString CancelledSalesDeleted = QStringLiteral(
    "DELETE FROM strukbuktipenerimaan_t WHERE nostrukfk = 'sp-ob2';"
    " DELETE FROM strukpelayanandetail_t WHERE nostrukfk = 'sp-ob2';"
    " DELETE FROM pelayananpasien_t WHERE strukfk = 'sp-bill2';"
    " DELETE FROM strukresep_t WHERE norec = 'sr2';"
    " DELETE FROM strukpelayanan_t WHERE norec IN ('sp-ob2', 'sp-bill2');");

// The flags as small integers, as some hospital databases keep them.
const QString CancelledSalesFlagsAsNumbers = QStringLiteral(
    "ALTER TABLE strukpelayanan_t ALTER COLUMN statusenabled TYPE smallint USING statusenabled::int;"
    " ALTER TABLE strukbuktipenerimaan_t ALTER COLUMN statusenabled TYPE smallint USING statusenabled::int;");

// A macro and not a constant, because only adjacent string literals are joined by the compiler:
// "cetak-RekapPenjualanHarian" CANCELLED_SALES_DAY "&view=false" becomes
// cetak-RekapPenjualanHarian=Rina&a=2027-03-15+00:00:00 and so on. It therefore has to start with
// the equals sign that follows the request name. The period spans the whole day, around fixture
// rows dated 09:00 to 12:05.
#define CANCELLED_SALES_DAY "=Rina&a=2027-03-15+00:00:00&b=2027-03-15+23:59:59&r=&k=&p="

// An answer does not tell which report was printed: this one is expected of three recaps, the
// per-doctor one of the sales by doctor and the dispensing detail, the detail one of both sales
// details and the pharmacy receipts. Only the printed lines tell those apart.
const char *const CancelledSalesHarianAnswer = R"({"Status":"Cetak Rekap Penjualan Harian Farmasi"})";
const char *const CancelledSalesPerDokterAnswer = R"({"Status":"Cetak Penjualan Obat Per Dokter"})";
const char *const CancelledSalesNonLayananAnswer = R"({"Status":"Cetak Detail Penjualan Obat Non Layanan"})";
const char *const CancelledSalesDetailAnswer = R"({"Status":"Cetak Detail Penjualan Obat"})";
const char *const CancelledSalesRekapAnswer = R"({"Status":"Cetak Rekap Penjualan Obat"})";

// A row gives a label, the printer, the query without its path, and the expected answer. Twelve
// reports share three printers, so a printer alone does not identify a report. A report added here
// is covered by both tests, and SetUp takes its printer folder from the row.
const TabledDocument CancelledSalesDocuments[] = {
    {"prescription recap", "LaporanPenjualanHarianFarmasi", "cetak-RekapPenjualanHarian" CANCELLED_SALES_DAY "&view=false",
     CancelledSalesHarianAnswer},
    {"over-the-counter recap", "LaporanPenjualanHarianFarmasi",
     "cetak-RekapPenjualanHarianBebas" CANCELLED_SALES_DAY "&view=false", CancelledSalesHarianAnswer},
    {"sales recap", "LaporanPenjualanHarianFarmasi", "cetak-RekapPenjualanFarmasi" CANCELLED_SALES_DAY "&view=false", CancelledSalesHarianAnswer},
    {"over-the-counter detail", "LaporanPenjualanHarianFarmasi",
     "cetak-DetailPengeluaranObatBebas" CANCELLED_SALES_DAY "&karyawan=&view=false", CancelledSalesNonLayananAnswer},
    {"staff sales recap", "LaporanPenjualanHarianFarmasi",
     "cetak-RekapPenjualanKaryawan" CANCELLED_SALES_DAY "&karyawan=&view=false",
     R"({"Status":"Cetak Penjualan Obat Non Layanan Karyawan"})"},
    {"drug sales detail", "LaporanPenjualanObatPerDokter", "cetak-DetailPenjualanObat" CANCELLED_SALES_DAY "&view=false",
     CancelledSalesDetailAnswer},
    {"drug sales recap", "LaporanRekapPenjualanObat", "cetak-RekapPenjualanObat" CANCELLED_SALES_DAY "&view=false", CancelledSalesRekapAnswer},
    {"consumables sales detail", "LaporanPenjualanObatPerDokter",
     "cetak-DetailPenjualanObat-Bhp" CANCELLED_SALES_DAY "&view=false", CancelledSalesDetailAnswer},
    {"consumables sales recap", "LaporanRekapPenjualanObat",
     "cetak-RekapPenjualanObat-Bhp" CANCELLED_SALES_DAY "&view=false", CancelledSalesRekapAnswer},
    {"sales by doctor", "LaporanPenjualanObatPerDokter", "cetak-PenjualanObatPerDokter" CANCELLED_SALES_DAY "&view=false",
     CancelledSalesPerDokterAnswer},
    {"dispensing detail", "LaporanPenjualanObatPerDokter",
     "cetak-DetailPengeluaranObat" CANCELLED_SALES_DAY "&view=false", CancelledSalesPerDokterAnswer},
    {"pharmacy receipts", "LaporanPenjualanObatPerDokter", "cetak-KwitansiApotik" CANCELLED_SALES_DAY "&view=false", CancelledSalesDetailAnswer},
};

class CancelledPharmacySales : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(CancelledPharmacySalesFixture);
        // Several rows name the same printer, LaporanPenjualanHarianFarmasi five of them, so
        // usePrinterFolder has to accept repeats.
        for (const TabledDocument &document : CancelledSalesDocuments)
            usePrinterFolder(QString::fromLatin1(document.printer));
        DocumentTest::SetUp();
    }

    // Prints the table's reports from the rows the database holds at that moment, so a caller
    // comparing before and after calls it on either side of the change.
    QMap<QString, QStringList> everyDocument()
    {
        return printEvery(CancelledSalesDocuments, [this](const QString &printer, const QByteArray &query,
                                                          const QByteArray &answer) {
            return printedLines(printer, "/printvb/farmasi?" + query, answer);
        });
    }

    // Every report prints the same amounts, row by row, with the cancelled sale and the
    // prescription of the cancelled bill as without them, and none of their amounts.
    void expectTheCancelledSalesAsIfDeleted()
    {
        const QMap<QString, QStringList> flagged = everyDocument();
        // Amounts are looked for as parts of the text, so some totals are caught too: 333,33 also
        // finds 3.333,33, and 3.000,00 finds 13.000,00, the standing 10.000,00 with the cancelled
        // 3.000,00 added. A sum such as 12.345,67 + 3.333,33 = 15.679,00 contains none of the
        // four, and only the comparison below shows it.
        for (auto document = flagged.cbegin(); document != flagged.cend(); ++document)
            for (const char *amount : {"7.000,00", "777,00", "3.000,00", "333,33"})
                EXPECT_FALSE(document.value().join(u'\n').contains(QLatin1String(amount)))
                    << document.key().toStdString() << " prints " << amount << "\n"
                    << document.value().join(u'\n').toStdString();
        // Has to come after the first printing, since the rows are not put back within the test.
        givenRows(CancelledSalesDeleted);
        const QMap<QString, QStringList> deleted = everyDocument();
        expectSameFigures(flagged, "with the cancelled sales", deleted, "with them deleted");
    }
};

} // namespace

// The flags are booleans here, as the fixture inserts them. The receipt of OB-0002 keeps true, so
// a report that starts from receipts has to look at the flag of the sale behind it.
TEST_F(CancelledPharmacySales, EverySalesReportPrintsACancelledSaleAsIfItWereDeleted)
{
    expectTheCancelledSalesAsIfDeleted();
}

TEST_F(CancelledPharmacySales, EverySalesReportPrintsASaleCancelledByANumberAsIfItWereDeleted)
{
    // Has to follow the fixture's inserts, whose true and false a smallint column would refuse.
    // The cast turns false into 0 and true into 1 and leaves NULL as NULL, so SP-0001 still has no
    // flag, while OB-0002 has 0 and its receipt 1. The later deletion picks rows by key and not by
    // flag, so it works on either type.
    givenRows(CancelledSalesFlagsAsNumbers);
    expectTheCancelledSalesAsIfDeleted();
}
