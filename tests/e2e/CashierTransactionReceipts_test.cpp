// The cashier's receipts per transaction, in summary and in detail, asked for over HTTP as
// the cashier's pages ask and read back from the printed PDF.
#include "tests/support/CashierReportTest.h"

namespace {

// March 2024. RC-1: a bill of services of every kind (a NULL discount, a prescription line
// with a NULL fee) and of sale lines, paid to Dewi by one receipt in cash and by debit card.
// RC-2: an insurer's patient's bill paid to Budi by a receipt without payment method.
// OB-0001, NL-0001 (received at the period's last second), SP-9999: bills without a
// registration. A receipt of no bill; a receipt of the next month.
const char *const CashierTransactionReceiptsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (6, 'Budi Santoso'),
  (11, 'dr. Ratna Wulandari, Sp.PD'), (12, 'dr. Hendra Gunawan');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (5, 'kasir1', 5), (6, 'kasir2', 6);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad'), (2, 'RM-0002', 'Siti');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Penyakit Dalam', 18), (35, 'Ruang Melati', 16);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO carabayar_m VALUES (1, 'Tunai'), (2, 'Kartu Debit');
INSERT INTO kelompokproduk_m VALUES (1, 'Laboratorium'), (2, 'Radiologi'), (3, 'Tindakan Medis'), (16, 'Jenazah'),
  (20, 'Laundry'), (24, 'Farmasi'), (25, 'Karcis dan Akomodasi'), (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (101, 'Lab', 1), (102, 'Rad', 2), (103, 'Tindakan', 3), (116, 'Jenazah', 16), (120, 'Laundry', 20),
  (124, 'Obat', 24), (125, 'Karcis', 25), (126, 'Konsul', 26);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (101, 'Lab', 101), (102, 'Rad', 102), (103, 'Tindakan', 103), (116, 'Jenazah', 116), (120, 'Laundry', 120),
  (124, 'Obat', 124), (125, 'Karcis', 125), (126, 'Konsul', 126);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (601, 'Karcis Poli', 125), (602, 'Konsultasi Spesialis', 126), (603, 'Infus', 103), (604, 'Darah Lengkap', 101),
  (605, 'Rontgen Thorax', 102), (606, 'Paracetamol 500 mg', NULL), (621, 'Kamar Keluarga', 125),
  (622, 'Obat Bebas', 124), (623, 'Cuci Linen', 120), (624, 'Pemulasaran Jenazah', 116);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,
                            objectkelompokpasienlastfk) VALUES
  ('pd1', 'RC-1', 1, '2024-03-06 07:30', 31, 11, 1), ('pd2', 'RC-2', 2, '2024-03-07 08:00', 35, 12, 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('apd1', 'pd1', 31, 11), ('apd2', 'pd2', 35, 12);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, namapasien_klien, tglstruk, totalharusdibayar,
                              totalprekanan) VALUES
  ('sp1', 'SP-0001', 'pd1', 1, NULL, '2024-03-06 08:50', 656500, NULL),
  ('sp2', 'SP-0002', 'pd2', 2, NULL, '2024-03-07 10:50', 350000, 300000),
  ('sp3', 'OB-0001', NULL, NULL, 'Apotek Umum', '2024-03-07 12:00', 20000, NULL),
  ('sp4', 'NL-0001', NULL, NULL, 'Laundry Rumah Sakit', '2024-03-31 23:59', 15000, NULL),
  ('sp5', 'SP-9999', NULL, NULL, 'Keluarga Alm. Sutrisno', '2024-03-07 14:00', 750000, NULL),
  ('sp6', 'OB-0002', NULL, NULL, 'Apotek Bulan Depan', '2024-04-01 00:00', 40000, NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES
  ('sbm1', 'sp1', '2024-03-06 10:00', 656500, 5), ('sbm2', 'sp2', '2024-03-07 11:00', 50000, 6),
  ('sbm3', 'sp3', '2024-03-07 12:00', 20000, 6), ('sbm4', 'sp4', '2024-03-31 23:59:59', 15000, 5),
  ('sbm5', 'sp5', '2024-03-07 14:00', 750000, 6), ('sbm6', NULL, '2024-03-07 15:00', 777000, 5),
  ('sbm7', 'sp6', '2024-04-01 00:00:00', 40000, 6);
INSERT INTO strukbuktipenerimaancarabayar_t VALUES
  ('c1a', 'sbm1', 1), ('c1b', 'sbm1', 2), ('c3', 'sbm3', 1), ('c4', 'sbm4', 1), ('c5', 'sbm5', 2), ('c6', 'sbm6', 1),
  ('c7', 'sbm7', 1);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, jasa,
                               aturanpakai, strukfk) VALUES
  ('pp1', 'apd1', 601, '2024-03-06 07:40', 1, 25000, NULL, NULL, NULL, 'sp1'),
  ('pp2', 'apd1', 602, '2024-03-06 07:45', 1, 150000, 10000, NULL, NULL, 'sp1'),
  ('pp3', 'apd1', 603, '2024-03-06 07:50', 2, 50000, NULL, NULL, NULL, 'sp1'),
  ('pp4', 'apd1', 604, '2024-03-06 08:00', 1, 80000, NULL, NULL, NULL, 'sp1'),
  ('pp5', 'apd1', 605, '2024-03-06 08:10', 1, 120000, NULL, NULL, NULL, 'sp1'),
  ('pp6', 'apd1', 606, '2024-03-06 08:20', 10, 5000, NULL, NULL, '3 x 1', 'sp1'),
  ('pp7', 'apd1', 606, '2024-03-06 08:20', 5, 2000, NULL, 1500, '2 x 1', 'sp1'),
  ('pp8', 'apd2', 603, '2024-03-07 08:30', 1, 350000, NULL, NULL, NULL, 'sp2');
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan) VALUES
  ('spd1', 'sp1', 621, 1, 100000), ('spd2', 'sp1', 622, 3, 10000), ('spd3', 'sp3', 622, 2, 10000),
  ('spd4', 'sp4', 623, 1, 15000), ('spd5', 'sp5', 624, 1, 750000), ('spd6', 'sp6', 622, 4, 10000);
)";

// Both reports print under this one key, so their PDFs land in the same folder and only the
// request and the expected answer tell them apart.
const QString PrintKey = QStringLiteral("LaporanPenerimaan");
// OB-0002 belongs to the receipt of 2024-04-01 00:00:00, one second past the period's end. No test
// expects it, and it stands here as a number that has to stay out.
const QStringList CashierTransactionReceiptsNumbers = {"RC-1", "RC-2", "OB-0001", "NL-0001", "SP-9999", "OB-0002"};
// The request's first key picks the report, and the value after it is the cashier.
const char *const SummaryKey = "cetak-laporan-penerimaan-pertransaksi";
const char *const DetailKey = "cetak-lapporan-detailkasir-pertransaksi";

// Holds the March fixture for every test below and builds the request that both reports share, so
// a test names only the report and its filters.
class CashierTransactionReceipts : public CashierReportTest {
protected:
    // The rows and the printer folder are in place before the base class's SetUp runs. Rows can
    // still be added afterwards, as the split-payment test does.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CashierTransactionReceiptsFixture));
        usePrinterFolder(PrintKey);
        CashierReportTest::SetUp();
    }

    // Values 0 to 6: the cashier, the period, the room, the doctor, view, the employee text.
    QStringList transactions(const char *key, const QByteArray &kasir = "", const QByteArray &ruangan = "",
                             const QByteArray &dokter = "")
    {
        // The comparison with a QByteArray is by content, not by pointer. The expected answer
        // depends on the report alone, so a request that prints nothing is held to the same
        // status.
        const QByteArray status = key == QByteArray(DetailKey)
                                      ? R"({"Status":"Cetak Laporan Penerimaan Kasir Detail","by":"ul@norwik"})"
                                      : R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";
        // An empty filter is still sent, as a key without a value. The period's last second is
        // exactly when NL-0001 was received, so a limit that left out its own end would lose that
        // receipt.
        return print(PrintKey,
                     QByteArray(key) + "=" + kasir + "&tglAwal=2024-03-01+00:00:00&tglAkhir=2024-03-31+23:59:59&r="
                         + ruangan + "&dr=" + dokter + "&view=false&pegawai=Rina+Kartika",
                     status);
    }

    // The detail's fifteen amounts: its last five (the payments) stand on the receipt's line
    // after the receipt's parts, the ten categories on the line below.
    static void expectAmounts(const QStringList &lines, const QStringList &receipt, const QString &amounts)
    {
        // Positions 0 to 9 are the categories and 10 to 14 the payments. The text must therefore
        // hold exactly one space between amounts, also where a literal is broken over two lines.
        const QStringList all = amounts.split(u' ');
        // The five payments are joined into one part, so they have to stand side by side and in
        // order. For RC-1 that part is "656.500,00 0,00 656.500,00 0,00 656.500,00".
        const QString line = lineWith(lines, receipt + QStringList{all.mid(10).join(u' ')});
        // A fatal assertion leaves only this function, which is why it returns void. The calling
        // test goes on to its next row.
        ASSERT_FALSE(line.isEmpty()) << lines.join(u'\n').toStdString();
        // indexOf takes the first line with this exact text, so the receipt's parts and payments
        // must single out one line.
        const qsizetype below = lines.indexOf(line) + 1;
        // When the receipt's line is the last one, an empty text is compared, which fails the test
        // instead of reading past the list. Equality, unlike lineWith, also rejects anything
        // printed beside the ten amounts.
        EXPECT_EQ((below < lines.size() ? lines.at(below) : QString()).toStdString(),
                  all.mid(0, 10).join(u' ').toStdString());
    }
};

} // namespace

// RC-1's receipt has two payment method rows and SP-9999 a product of neither named kind, so the
// test covers both repeated lines and a transaction without a pharmacy or laundry label.
TEST_F(CashierTransactionReceipts, TheSummaryListsEachReceiptOnceWithItsKindOfTransactionUnderItsCashier)
{
    const QStringList lines = transactions(SummaryKey);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENERIMAAN KASIR PER TRANSAKSI")));
    EXPECT_TRUE(text.contains(QStringLiteral("Petugas : Rina Kartika")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    expectRegistrations(text, CashierTransactionReceiptsNumbers, {"RC-1", "RC-2", "OB-0001", "NL-0001", "SP-9999"});
    // The receipt without a bill has no number to look for, so its amount of 777,000 stands for
    // it.
    EXPECT_FALSE(text.contains(QStringLiteral("777.000")));

    // Cash, non-cash, paid, the guarantor's share, the bill's amount.
    const QStringList expected[] = {
        // Paid two ways: once, as non-cash.
        {"06/03/2024 10:00", "RC-1", "RM-0001", "Ahmad", "Umum", "Poli Penyakit Dalam", "Pelayanan Umum",
         "0,00 656.500,00 656.500,00 0,00 656.500,00"},
        // No payment method: neither cash nor non-cash.
        {"RC-2", "Siti", "BPJS", "Ruang Melati", "Pelayanan Umum", "0,00 0,00 50.000,00 300.000,00 350.000,00"},
        {"OB-0001", "-", "Apotek Umum", "Non Layanan", "Farmasi", "20.000,00 0,00 20.000,00 0,00 20.000,00"},
        {"31/03/2024 23:59", "NL-0001", "Laundry Rumah Sakit", "Non Layanan", "Laundry", "15.000,00 0,00 15.000,00"},
        {"SP-9999", "Keluarga Alm. Sutrisno", "Non Layanan", "0,00 750.000,00 750.000,00 0,00 750.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    // A line for each payment method would print RC-1 twice, and the search above would still be
    // content with the first.
    EXPECT_EQ(text.count(QStringLiteral("RC-1")), 1);
    // A list of parts can only demand text, so what must be absent is checked here. A missing line
    // would pass these two checks, but the loop above has already required it.
    EXPECT_FALSE(lineWith(lines, {"SP-9999"}).contains(QStringLiteral("Farmasi")));
    EXPECT_FALSE(lineWith(lines, {"SP-9999"}).contains(QStringLiteral("Laundry")));

    // Budi comes before Dewi although his id is the higher and her first receipt the earlier, so
    // neither id nor time gives this order.
    const qsizetype budi = lines.indexOf(QStringLiteral("Kasir : Budi Santoso"));
    // A missing heading gives -1, and any position found for Dewi would then pass as later.
    ASSERT_GE(budi, 0) << text.toStdString();
    EXPECT_GT(lines.indexOf(QStringLiteral("Kasir : Dewi Lestari")), budi);
    // Paid is 50,000 + 20,000 + 750,000 = 820,000, while cash and non-cash make only 770,000. The
    // difference is RC-2's 50,000, which has no payment method, so the first two columns need not
    // add up to the third.
    EXPECT_FALSE(
        lineWith(lines, {"Jumlah Budi Santoso", "20.000,00 750.000,00 820.000,00 300.000,00 1.120.000,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah Dewi Lestari", "15.000,00 656.500,00 671.500,00 0,00 671.500,00"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "35.000,00 1.406.500,00 1.491.500,00 300.000,00 1.791.500,00"}).isEmpty());
}

// RC-1 has seven service lines and two sale lines. Joined to each other they would make fourteen
// rows and double every service amount, so the expected figures hold only if each kind is summed
// on its own.
TEST_F(CashierTransactionReceipts, TheDetailSumsEachBillsServiceAndSaleLinesApartByProductGroup)
{
    const QStringList lines = transactions(DetailKey);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Petugas : Rina Kartika")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));

    // Karcis, konsul, tindakan, lab, radiologi, farmasi; the sales' accommodation, pharmacy,
    // laundry, mortuary; paid, cash, non-cash, the guarantor's share, the bill's amount.
    const struct {
        // Serves only to name the row when a check fails.
        QString number;
        QStringList receipt;
        // Categories first, then payments, the reverse of their order on the page; expectAmounts
        // splits them.
        QString amounts;
    } expected[] = {
        // The NULL discount and the NULL fee count as none; neither kind of line repeats the other.
        {"RC-1", {"06/03/2024 10:00", "RC-1", "RM-0001", "Ahmad", "Umum", "Poli Penyakit Dalam"},
         "25.000,00 140.000,00 100.000,00 80.000,00 120.000,00 61.500,00 100.000,00 30.000,00 0,00 0,00 "
         "656.500,00 0,00 656.500,00 0,00 656.500,00"},
        {"RC-2", {"RC-2", "Siti", "BPJS"},
         "0,00 0,00 350.000,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 50.000,00 0,00 0,00 300.000,00 350.000,00"},
        {"OB-0001", {"OB-0001", "-", "Apotek Umum", "non layanan"},
         "0,00 0,00 0,00 0,00 0,00 0,00 0,00 20.000,00 0,00 0,00 20.000,00 20.000,00 0,00 0,00 20.000,00"},
        {"NL-0001", {"NL-0001", "Laundry Rumah Sakit", "non layanan"},
         "0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 15.000,00 0,00 15.000,00 15.000,00 0,00 0,00 15.000,00"},
        {"SP-9999", {"SP-9999", "Keluarga Alm. Sutrisno", "non layanan"},
         "0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 750.000,00 750.000,00 0,00 750.000,00 0,00 750.000,00"},
    };
    // RC-1's konsul is 150,000 - 10,000 = 140,000 and its tindakan 2 x 50,000. Its farmasi is 10 x
    // 5,000 + 5 x 2,000 + 1,500 = 61,500, though the medicine has no product type to lead to a
    // group. Services of 526,500 and sales of 130,000 make the bill's 656,500.
    for (const auto &row : expected) {
        SCOPED_TRACE(row.number.toStdString());
        expectAmounts(lines, row.receipt, row.amounts);
    }
    EXPECT_FALSE(text.contains(QStringLiteral("OB-0002")));
    EXPECT_FALSE(text.contains(QStringLiteral("777.000")));

    // The ten categories add up to the bills' 1,120,000, not to the 820,000 paid, because RC-2's
    // 350,000 of tindakan includes the guarantor's 300,000.
    expectAmounts(lines, {"Jumlah Budi Santoso"},
                  "0,00 0,00 350.000,00 0,00 0,00 0,00 0,00 20.000,00 0,00 750.000,00 820.000,00 20.000,00 750.000,00 "
                  "300.000,00 1.120.000,00");
    // The pharmacy stands twice: 61,500 from the services and 30,000 from the sales. Merging them
    // would leave the sum right and the columns wrong.
    expectAmounts(lines, {"Jumlah Dewi Lestari"},
                  "25.000,00 140.000,00 100.000,00 80.000,00 120.000,00 61.500,00 100.000,00 30.000,00 15.000,00 0,00 "
                  "671.500,00 15.000,00 656.500,00 0,00 671.500,00");
    // Only tindakan (100,000 + 350,000) and the sales' pharmacy (30,000 + 20,000) draw on both
    // cashiers; the other categories come from one alone.
    expectAmounts(lines, {"TOTAL"},
                  "25.000,00 140.000,00 450.000,00 80.000,00 120.000,00 61.500,00 100.000,00 50.000,00 15.000,00 "
                  "750.000,00 1.491.500,00 35.000,00 1.406.500,00 300.000,00 1.791.500,00");
}

// The last case joins two filters that each match something: doctor 11's only bill was received by
// Dewi, so asking for Budi as well must leave nothing. Filters that widened each other would list
// four bills.
TEST_F(CashierTransactionReceipts, TheCashierRoomAndDoctorEachNarrowBothReports)
{
    const struct {
        const char *kasir, *ruangan, *dokter;
        QStringList listed;
    } cases[] = {
        {"6", "", "", {"RC-2", "OB-0001", "SP-9999"}},
        {"5", "", "", {"RC-1", "NL-0001"}},
        // Bills without a registration have no room or doctor.
        {"", "35", "", {"RC-2"}},
        {"", "", "11", {"RC-1"}},
        {"6", "", "11", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kasir) + "/" + c.ruangan + "/" + c.dokter);
        for (const char *key : {SummaryKey, DetailKey}) {
            SCOPED_TRACE(key);
            const QStringList lines = transactions(key, c.kasir, c.ruangan, c.dokter);
            // A filter that matches no receipt still prints a report. Without this check, the case
            // that lists nothing would pass on a missing PDF too.
            ASSERT_FALSE(lines.isEmpty());
            expectRegistrations(lines.join(u'\n'), CashierTransactionReceiptsNumbers, c.listed);
        }
    }
}

// Text in the cashier's place must not be taken for an empty filter, which would print every
// cashier's receipts.
TEST_F(CashierTransactionReceipts, ACashierValueThatIsNoNumberPrintsNothingAndTheAnswerStands)
{
    for (const char *key : {SummaryKey, DetailKey}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(transactions(key, "Dewi").isEmpty());
    }
}

// RC-1's method rows name a method but no amount, and its whole receipt counts as non-cash. Here
// the receipt's 1,000,000 is divided into 600,000 in cash and 400,000 by other means.
TEST_F(CashierTransactionReceipts, AReceiptPaidTwoWaysStandsOnceWithEachPartUnderItsOwnColumn)
{
    // These rows join the March fixture, so the request below asks for July alone.
    givenRows(sharedFixture(QStringLiteral("split_payment.sql")));
    // The summary's columns: cash, non-cash, paid, guarantor, bill; the detail's: paid first.
    for (const auto &[key, parts] :
         {std::pair{SummaryKey, QStringLiteral("600.000,00 400.000,00 1.000.000,00 0,00 1.000.000,00")},
          std::pair{DetailKey, QStringLiteral("1.000.000,00 600.000,00 400.000,00 0,00 1.000.000,00")}}) {
        SCOPED_TRACE(key);
        const QByteArray status = key == QByteArray(DetailKey)
                                      ? R"({"Status":"Cetak Laporan Penerimaan Kasir Detail","by":"ul@norwik"})"
                                      : R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";
        // The request is written out because transactions always asks for March.
        const QStringList lines =
            print(PrintKey,
                  QByteArray(key) + "=&tglAwal=2024-07-01+00:00:00&tglAkhir=2024-07-31+23:59:59&r=&dr=&view=false"
                                    "&pegawai=Rina+Kartika",
                  status);
        const QString text = lines.join(u'\n');
        // In the detail these amounts are the payments, which share the line with the
        // registration, so the categories below need no look.
        EXPECT_FALSE(lineWith(lines, {"REG-SPLIT", parts}).isEmpty()) << text.toStdString();
        // Dividing the amount must not divide the line: one receipt, one row, in both reports.
        EXPECT_EQ(text.count(QStringLiteral("REG-SPLIT")), 1);
    }
}
