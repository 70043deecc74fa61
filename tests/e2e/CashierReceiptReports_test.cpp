// The cashier's receipt reports per receipt, per paid service and in the older layout,
// asked for over HTTP as the cashier's pages ask and read back from the printed PDF.
#include "tests/support/CashierReportTest.h"
#include "tests/support/PrintedAmounts.h"

#include <QRegularExpression>

using namespace PrintedAmounts;

namespace {

// March 2024. RC-1: a bill of services in two rooms (a NULL discount, a discount and a
// fee), paid by two receipts (the second, its last, in cash and by debit card) to Dewi.
// RC-2: an insurer's patient's bill paid to Budi by a receipt without payment method.
// OB-0001, NL-0001, SP-9999: bills without a registration. A receipt of no bill.
const char *const CashierReceiptReportsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap, namaexternal) VALUES (5, 'Dewi Lestari', 'Dewi L.'), (6, 'Budi Santoso', 'Budi S.'),
  (11, 'dr. Ratna Wulandari, Sp.PD', NULL), (12, 'dr. Hendra Gunawan', NULL);
INSERT INTO loginuser_s (id, namauser, objectpegawaifk, namaexternal) VALUES (5, 'kasir1', 5, 'kasir1'), (6, 'kasir2', 6, 'kasir2');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad'), (2, 'RM-0002', 'Siti');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Penyakit Dalam', 18), (35, 'Ruang Melati', 16);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO carabayar_m VALUES (1, 'Tunai'), (2, 'Kartu Debit');
INSERT INTO produk_m (id, namaproduk) VALUES (501, 'Konsultasi'), (503, 'Infus');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,
                            objectkelompokpasienlastfk) VALUES
  ('pd1', 'RC-1', 1, '2024-03-06 07:30', 31, 11, 1), ('pd2', 'RC-2', 2, '2024-03-07 08:00', 35, 12, 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('apd1', 'pd1', 31, 11), ('apd1b', 'pd1', 35, 11), ('apd2', 'pd2', 35, 12);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, namapasien_klien, tglstruk, totalharusdibayar,
                              totalprekanan, nosbmlastfk) VALUES
  ('sp1', 'SP-0001', 'pd1', 1, NULL, '2024-03-06 08:50', 275000, NULL, 'sbm1b'),
  ('sp2', 'SP-0002', 'pd2', 2, NULL, '2024-03-07 10:50', 350000, 300000, 'sbm2'),
  ('sp3', 'OB-0001', NULL, NULL, 'Apotek Umum', '2024-03-07 12:00', 20000, NULL, 'sbm3'),
  ('sp4', 'NL-0001', NULL, NULL, 'Laundry Rumah Sakit', '2024-03-07 13:00', 15000, NULL, 'sbm4'),
  ('sp5', 'SP-9999', NULL, NULL, 'Kantin', '2024-03-07 14:00', 5000, NULL, 'sbm5');
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES
  ('sbm1a', 'sp1', '2024-03-06 09:00', 100000, 5), ('sbm1b', 'sp1', '2024-03-06 10:00', 175000, 5),
  ('sbm2', 'sp2', '2024-03-07 11:00', 50000, 6), ('sbm3', 'sp3', '2024-03-07 12:00', 20000, 6),
  ('sbm4', 'sp4', '2024-03-07 13:00', 15000, 5), ('sbm5', 'sp5', '2024-03-07 14:00', 5000, 6),
  ('sbm6', NULL, '2024-03-07 15:00', 777000, 5);
INSERT INTO strukbuktipenerimaancarabayar_t VALUES
  ('c1a', 'sbm1a', 1), ('c1b1', 'sbm1b', 1), ('c1b2', 'sbm1b', 2), ('c3', 'sbm3', 1), ('c4', 'sbm4', 1),
  ('c5', 'sbm5', 2), ('c6', 'sbm6', 1);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, jasa, strukfk) VALUES
  ('pp1', 'apd1', 501, '2024-03-06 07:40', 1, 150000, NULL, NULL, 'sp1'),
  ('pp2', 'apd1', 503, '2024-03-06 07:50', 1, 50000, 5000, 10000, 'sp1'),
  ('pp3', 'apd1b', 503, '2024-03-06 08:10', 2, 40000, NULL, NULL, 'sp1'),
  ('pp4', 'apd2', 501, '2024-03-07 08:30', 1, 350000, NULL, NULL, 'sp2');
)";

// The receipt report prints under this key, the paid-service report and the older layout under
// CashierKey. This text is also a prefix of CashierKey's, so a search of the program's output for
// it would match either of them.
const QString CashierReceiptReportsListKey = QStringLiteral("LaporanPenerimaan");
const QString CashierKey = QStringLiteral("LaporanPenerimaanKasir");
// The receipt, older and paid-service requests are answered with this same text, so the answer
// cannot tell the three apart. The printer folder the PDF lands in and the lines read from it do
// that.
const QByteArray Status = R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";
// The number a report row carries: the registration's number where the bill has one, otherwise the
// bill's own nostruk. SP-0001 and SP-0002 are therefore not listed here, since their bills show as
// RC-1 and RC-2.
const QStringList Numbers = {"RC-1", "RC-2", "OB-0001", "NL-0001", "SP-9999"};

// Holds the March rows and the two printer folders. A test asks through receipts() for March or
// through print() for another period, then compares the text lines of the PDF. Tests that add
// bills ask for other months (April, July, September), so the March receipts stay out of their
// totals.
class CashierReceiptReports : public CashierReportTest {
protected:
    // The rows and both folders are given before the base SetUp runs. Some tests call givenRows
    // again after it and expect the next request to show the new rows, so the reports have to read
    // the database at request time.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CashierReceiptReportsFixture));
        usePrinterFolder(CashierReceiptReportsListKey);
        usePrinterFolder(CashierKey);
        CashierReportTest::SetUp();
    }

    // Values 0 to 7: the cashier header, the period, the cashier, department, room, doctor, view.
    QStringList receipts(const char *key, const QString &printKey, const QByteArray &pegawai = "",
                         const QByteArray &dept = "", const QByteArray &ruangan = "", const QByteArray &dokter = "")
    {
        // The first value, 77, is just text for the page header; the cashier filter is p, which is
        // why 77 may match no employee of the fixture and the rows still print. An empty value
        // leaves its filter off. printKey is not sent: it says where to look for the PDF and has
        // to agree with the printer that the request key uses.
        return print(printKey,
                     QByteArray(key) + "=77&tglAwal=2024-03-01+00:00:00&tglAkhir=2024-03-31+23:59:59&p=" + pegawai
                         + "&d=" + dept + "&r=" + ruangan + "&dr=" + dokter + "&view=false",
                     Status);
    }
};

} // namespace

// RC-1 is the bill that could multiply: two receipts, the second with two payment methods, and two
// visits. A plain join over methods and visits would give 2 + 4 = 6 rows, where the report owes
// one per receipt, so 2.
TEST_F(CashierReceiptReports, TheReceiptReportListsEachReceiptOfABillOnceUnderItsCashier)
{
    const QStringList lines = receipts("cetak-laporan-penerimaan-kasir", CashierReceiptReportsListKey);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENERIMAAN KASIR")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kasir : 77")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    expectRegistrations(text, Numbers, Numbers);

    // Cash, non-cash, paid, the guarantor's share, the bill's amount.
    const QStringList expected[] = {
        {"06/03/2024 09:00", "RC-1", "RM-0001", "Ahmad", "Umum", "Poli Penyakit Dalam", "dr. Ratna",
         "100.000,00 0,00 100.000,00 0,00 275.000,00"},
        // Paid two ways: once, as non-cash. The bill's amount stands on its first row only.
        {"06/03/2024 10:00", "RC-1", "0,00 175.000,00 175.000,00 0,00"},
        // No payment method: neither cash nor non-cash.
        {"RC-2", "Siti", "BPJS", "Ruang Melati", "dr. Hendra", "0,00 0,00 50.000,00 300.000,00 350.000,00"},
        {"OB-0001", "Apotek Umum", "Non Layanan", "20.000,00 0,00 20.000,00 0,00 20.000,00"},
        {"NL-0001", "Laundry Rumah Sakit", "Non Layanan", "15.000,00 0,00 15.000,00 0,00 15.000,00"},
        {"SP-9999", "Kantin", "Non Layanan", "0,00 5.000,00 5.000,00 0,00 5.000,00"},
    };
    // The parts are looked for within one line, so a row may be described in part. The entry for
    // RC-1's second receipt gives four amounts and leaves the fifth open;
    // TheAmountDueColumnAddsUpToItsTotals covers that one.
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("RC-1")), 2);
    // 777,000 is the receipt sbm6, which names no bill. Its date lies in the period, so only the
    // missing bill keeps it off the list.
    EXPECT_FALSE(text.contains(QStringLiteral("777.000")));

    // indexOf compares whole lines, so the header "Kasir : 77" cannot pass for a group. The groups
    // carry namaexternal from pegawai_m, not namalengkap, and Budi comes before Dewi. If Dewi's
    // group were missing, its index of -1 would fail the comparison below as well.
    const qsizetype budi = lines.indexOf(QStringLiteral("Kasir : Budi S."));
    ASSERT_GE(budi, 0) << text.toStdString();
    EXPECT_GT(lines.indexOf(QStringLiteral("Kasir : Dewi L.")), budi);
    // RC-2's 50,000 has no payment method and counts in the paid column alone: 20,000 cash + 5,000
    // non-cash + 50,000 = 75,000.
    EXPECT_FALSE(lineWith(lines, {"Jumlah Budi S.", "20.000,00 5.000,00 75.000,00 300.000,00 375.000,00"}).isEmpty())
        << text.toStdString();
    // "Harus Dibayar" takes RC-1's bill of 275,000 once for its two receipts.
    EXPECT_FALSE(lineWith(lines, {"Jumlah Dewi L.", "115.000,00 175.000,00 290.000,00 0,00 290.000,00"}).isEmpty());
    // Cash and non-cash make 315,000 here, 50,000 less than the paid column, again because of
    // RC-2. The amount due is 375,000 + 290,000 = 665,000.
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "135.000,00 180.000,00 365.000,00 300.000,00 665.000,00"}).isEmpty());
}

// Adds up the printed rows again instead of trusting fixed totals, which finds a column that
// prints one figure and sums another. Were 275,000 printed on both RC-1 rows, Dewi's rows would
// come to 565,000 against her sum of 290,000.
TEST_F(CashierReceiptReports, TheAmountDueColumnAddsUpToItsTotals)
{
    // RC-1's bill of 275,000 has two receipts: its amount due prints on the first alone.
    for (const auto &[key, printKey] : {std::pair{"cetak-laporan-penerimaan-kasir", CashierReceiptReportsListKey},
                                        std::pair{"cetak-laporan-penerimaan-kasir-lama", CashierKey}}) {
        SCOPED_TRACE(key);
        const QStringList lines = receipts(key, printKey);
        const std::string text = lines.join(u'\n').toStdString();
        const QStringList rc1 = linesWith(lines, {QStringLiteral("RC-1")});
        // Must stop the test on any other count, because rc1[0] and rc1[1] are read next. Those
        // checks also rely on the order of the rows: the 09:00 receipt before the 10:00 one.
        ASSERT_EQ(rc1.size(), 2) << text;
        // The leading space keeps a longer amount such as 1.275.000,00 from passing.
        EXPECT_TRUE(rc1[0].endsWith(QStringLiteral(" 275.000,00"))) << text;
        EXPECT_FALSE(rc1[1].contains(QStringLiteral("275.000,00"))) << text;
        // Each row's fifth amount is its amount due; the cashiers' sums and the TOTAL add them.
        QMap<QString, Cents> dueOf;
        QString cashier;
        for (const QString &line : lines) {
            // "Kasir : " is eight characters, so mid(8) leaves the bare name. The page header sets
            // the name to 77 at first; the first group line replaces it ahead of that group's
            // rows.
            if (line.startsWith(QStringLiteral("Kasir : ")))
                cashier = line.mid(8);
            const QList<Cents> amounts = amountsOf(line);
            // A date at the start marks a receipt row and keeps out the sums, the TOTAL and the
            // period line. A dated row without exactly five amounts is passed over and adds
            // nothing due. The size has to be tested before amounts[4] is read.
            if (line.contains(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "))) && amounts.size() == 5) {
                dueOf[cashier] += amounts[4];
                // The null name is the key of the grand total. The variable cashier starts out
                // null too, so a row printed above any "Kasir : " line would be added twice under
                // this key and the TOTAL would not match.
                dueOf[QString()] += amounts[4];
            }
        }
        for (const QString &sum : {QStringLiteral("Jumlah Budi S."), QStringLiteral("Jumlah Dewi L."), QStringLiteral("TOTAL")}) {
            const QList<Cents> amounts = amountsOf(lineWith(lines, {sum}));
            ASSERT_EQ(amounts.size(), 5) << sum.toStdString() << "\n" << text;
            // mid(7) drops "Jumlah " so that the rest matches the name taken from the group line.
            // The three sums compared are 375,000 for Budi, 290,000 for Dewi and 665,000 in total.
            EXPECT_EQ(rupiah(amounts[4]), rupiah(dueOf.value(sum == QLatin1String("TOTAL") ? QString() : sum.mid(7))))
                << sum.toStdString() << "\n" << text;
        }
    }
}

// Worked through for RC-1: Poli Penyakit Dalam has 150,000 + (50,000 - 5,000 + 10,000) = 205,000
// and Ruang Melati 2 x 40,000 = 80,000. The cash share is 100,000 / 275,000, the receipts' own
// ratio, which gives 74,545.45 and 29,090.91; the rest of each room is non-cash.
TEST_F(CashierReceiptReports, ThePaidServiceReportSumsTheServicesOfEachBillsLastReceiptPerRoom)
{
    const QStringList lines = receipts("cetak-laporan-penerimaan-kasir-apd", CashierKey);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Kasir : 77")));
    // The last receipt alone, a row per room of the visits; a NULL discount or fee counts as 0.
    // The bill's lines are split as its two receipts took it: 100,000 cash, 175,000 otherwise.
    EXPECT_FALSE(lineWith(lines, {"06/03/2024 10:00", "RC-1", "Poli Penyakit Dalam",
                                  "74.545,45 130.454,55 205.000,00 0,00 205.000,00"})
                     .isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"06/03/2024 10:00", "RC-1", "Ruang Melati", "29.090,91 50.909,09 80.000,00 0,00 80.000,00"})
                     .isEmpty());
    // 09:00 is the time of RC-1's first receipt. It gets no row of its own, yet its 100,000 is
    // what makes up the cash share in the two rows above.
    EXPECT_FALSE(text.contains(QStringLiteral("06/03/2024 09:00")));
    EXPECT_FALSE(lineWith(lines, {"RC-2", "Ruang Melati", "0,00 0,00 350.000,00 300.000,00 350.000,00"}).isEmpty());
    // Bills without a registration: "-" for record number, room and doctor.
    EXPECT_FALSE(lineWith(lines, {"OB-0001", "-", "Apotek Umum", "Non Layanan", "-", "20.000,00 0,00 20.000,00"}).isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("dr. Ratna")));
    // Cash is 74,545.45 + 29,090.91 + 20,000 + 15,000 = 138,636.36. Cash and non-cash together
    // make 325,000; the other 350,000 of the paid column is RC-2's, whose receipt has no payment
    // method.
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "138.636,36 186.363,64 675.000,00 300.000,00 675.000,00"}).isEmpty());
    // Nothing on the list's printer.
    EXPECT_TRUE(printedTexts(CashierReceiptReportsListKey).isEmpty());

    // The department and room narrow the services; the bills without a registration go by
    // the cashier only.
    const struct {
        const char *pegawai, *dept, *ruangan;
        QStringList listed;
    } cases[] = {
        {"", "16", "", {"RC-1", "RC-2", "OB-0001", "NL-0001", "SP-9999"}},
        {"", "", "35", {"RC-2", "OB-0001", "NL-0001", "SP-9999"}},
        {"5", "", "", {"RC-1", "NL-0001"}},
    };
    // Department 16 keeps RC-1 because of its visit in Ruang Melati, although its last room
    // belongs to department 18. Room 35 leaves RC-1 out in spite of that same visit: its last room
    // is 31, while RC-2's is 35. A new case has to consider both the rooms of the visits and the
    // registration's last room.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pegawai) + "/" + c.dept + "/" + c.ruangan);
        const QStringList narrowed = receipts("cetak-laporan-penerimaan-kasir-apd", CashierKey, c.pegawai, c.dept, c.ruangan);
        expectRegistrations(narrowed.join(u'\n'), Numbers, c.listed);
    }
    // RC-1 stays listed under department 16, but its 205,000 row for the room of department 18 has
    // to go: the filter works on the rows, not on whole bills.
    EXPECT_TRUE(lineWith(receipts("cetak-laporan-penerimaan-kasir-apd", CashierKey, "", "16"), {"Poli Penyakit Dalam"})
                    .isEmpty());
}

// The receipts and totals are those of the receipt report; what differs is the columns and the
// printer.
TEST_F(CashierReceiptReports, TheOlderLayoutListsTheReceiptsWithoutRoomAndDoctorOnTheCashiersPrinter)
{
    const QStringList lines = receipts("cetak-laporan-penerimaan-kasir-lama", CashierKey);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    expectRegistrations(text, Numbers, Numbers);
    EXPECT_FALSE(lineWith(lines, {"06/03/2024 10:00", "RC-1", "Ahmad", "Umum", "0,00 175.000,00 175.000,00 0,00"})
                     .isEmpty())
        << text.toStdString();
    // The receipt report prints this room and this doctor for the same RC-1 receipts, so their
    // absence shows that the columns are gone, not that the data is lacking.
    EXPECT_FALSE(text.contains(QStringLiteral("Poli Penyakit Dalam")));
    EXPECT_FALSE(text.contains(QStringLiteral("dr. Ratna")));
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "135.000,00 180.000,00 365.000,00 300.000,00 665.000,00"}).isEmpty());
    EXPECT_TRUE(printedTexts(CashierReceiptReportsListKey).isEmpty());
}

// Room 35 lists RC-2 alone, though RC-1 has a visit there, because RC-1's last room is 31. Bills
// without a registration drop out under a department or room, whereas the paid-service report
// keeps them. Doctor 11 is RC-1's and 99 is nobody's in the fixture, so a doctor filter that
// worked would shorten the list in both cases.
TEST_F(CashierReceiptReports, TheFiltersNarrowTheReceiptsAndTheDoctorValueChangesNothing)
{
    const struct {
        const char *pegawai, *dept, *ruangan, *dokter;
        QStringList listed;
    } cases[] = {
        {"6", "", "", "", {"RC-2", "OB-0001", "SP-9999"}},
        {"", "18", "", "", {"RC-1"}},
        {"", "", "35", "", {"RC-2"}},
        {"", "", "", "11", Numbers},
        {"", "", "", "99", Numbers},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pegawai) + "/" + c.dept + "/" + c.ruangan + "/" + c.dokter);
        for (const auto &[key, printKey] : {std::pair{"cetak-laporan-penerimaan-kasir", CashierReceiptReportsListKey},
                                            std::pair{"cetak-laporan-penerimaan-kasir-lama", CashierKey}}) {
            SCOPED_TRACE(key);
            expectRegistrations(receipts(key, printKey, c.pegawai, c.dept, c.ruangan, c.dokter).join(u'\n'), Numbers,
                                c.listed);
        }
    }
}

// Covers the two reports that print under CashierKey, after its printer name has been changed to
// one that does not exist.
TEST_F(CashierReceiptReports, APrinterThatCannotBeSelectedPrintsNothing)
{
    setPrinterName(CashierKey, QStringLiteral("Printer Kasir Yang Tidak Ada"));
    for (const char *key : {"cetak-laporan-penerimaan-kasir-lama", "cetak-laporan-penerimaan-kasir-apd"}) {
        SCOPED_TRACE(key);
        // Here receipts() looks in the list's folder and the next check in the cashier's: the
        // report may neither reach its own printer nor fall back to the other one.
        EXPECT_TRUE(receipts(key, CashierReceiptReportsListKey).isEmpty());
        EXPECT_TRUE(printedTexts(CashierKey).isEmpty());
    }
    // The output has to name the printer key concerned. The status text has spaces between its
    // words and the request keys are in lower case with hyphens, so neither of them can satisfy
    // this search.
    EXPECT_TRUE(program.output().contains(QStringLiteral("LaporanPenerimaanKasir"))) << program.output().toStdString();
}

// In the March rows the methods of a receipt are given without amounts, and its whole 175,000 goes
// under non-cash. Here the part of each method shows: 600,000 + 400,000 = 1,000,000. The TOTAL
// repeats the row because it is the period's one bill.
TEST_F(CashierReceiptReports, AReceiptPaidTwoWaysStandsOnceWithEachPartUnderItsOwnColumn)
{
    givenRows(sharedFixture(QStringLiteral("split_payment.sql")));
    // Cash, non-cash, paid, the guarantor's share, the bill's amount.
    const QString parts = QStringLiteral("600.000,00 400.000,00 1.000.000,00 0,00 1.000.000,00");
    for (const auto &[key, printKey] : {std::pair{"cetak-laporan-penerimaan-kasir", CashierReceiptReportsListKey},
                                        std::pair{"cetak-laporan-penerimaan-kasir-lama", CashierKey},
                                        std::pair{"cetak-laporan-penerimaan-kasir-apd", CashierKey}}) {
        SCOPED_TRACE(key);
        const QStringList lines = print(printKey,
                                        QByteArray(key) + "=77&tglAwal=2024-07-01+00:00:00&tglAkhir=2024-07-31+23:59:59"
                                                          "&p=&d=&r=&dr=&view=false",
                                        Status);
        const QString text = lines.join(u'\n');
        EXPECT_FALSE(lineWith(lines, {"REG-SPLIT", "Lestari", parts}).isEmpty()) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("REG-SPLIT")), 1);
        EXPECT_FALSE(lineWith(lines, {"TOTAL", parts}).isEmpty()) << text.toStdString();
    }
}

// The cash share is 500,000 / 880,000, so the rooms round to 85,227.27, 142,045.45 and 272,727.27,
// one cent short of 500,000. The report has to make up that cent, or the TOTAL would differ from
// what the receipt took.
TEST_F(CashierReceiptReports, ThePaidServicesOfABillPaidTwoWaysAddUpToWhatEachMethodTook)
{
    // REG-3L: services of 150.000, 250.000 and 480.000 in three rooms, one receipt of 880.000 paid
    // 500.000 in cash and 380.000 by card; each room's cash share alone rounds to 499.999,99.
    givenRows(QStringLiteral(
        "INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (36, 'Ruang Anggrek', 16);"
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,"
        " objectkelompokpasienlastfk) VALUES ('pd3l', 'REG-3L', 1, '2024-04-02 08:00', 31, 11, 1);"
        "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES"
        " ('a3l1', 'pd3l', 31, 11), ('a3l2', 'pd3l', 35, 11), ('a3l3', 'pd3l', 36, 11);"
        "INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, nosbmlastfk)"
        " VALUES ('sp3l', 'SP-3L', 'pd3l', 1, '2024-04-02 09:00', 880000, 'sbm3l');"
        "INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES"
        " ('sbm3l', 'sp3l', '2024-04-02 10:00', 880000, 5);"
        "INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES"
        " ('c3l1', 'sbm3l', 1, 500000), ('c3l2', 'sbm3l', 2, 380000);"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, strukfk) VALUES"
        " ('p3l1', 'a3l1', 501, '2024-04-02 08:10', 1, 150000, 'sp3l'), ('p3l2', 'a3l2', 501, '2024-04-02 08:20', 1, 250000, 'sp3l'),"
        " ('p3l3', 'a3l3', 501, '2024-04-02 08:30', 1, 480000, 'sp3l');"));
    // April keeps the March receipts of the fixture out, so the TOTAL is REG-3L's alone.
    const QStringList lines = print(CashierKey,
                                    "cetak-laporan-penerimaan-kasir-apd=77&tglAwal=2024-04-01+00:00:00"
                                    "&tglAkhir=2024-04-30+23:59:59&p=&d=&r=&dr=&view=false",
                                    Status);
    const std::string printed = lines.join(u'\n').toStdString();
    // One row for each of the three rooms. Which room takes the odd cent is left open; the TOTAL
    // below just shows that it is not lost.
    EXPECT_EQ(linesWith(lines, {QStringLiteral("REG-3L")}).size(), 3) << printed;
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "500.000,00 380.000,00 880.000,00"}).isEmpty()) << printed;
}

// The two receipt layouts show what the counter took, 250,000 for each company patient, and the
// paid-service report the services, 1,250,000. The difference is the guarantor's share of
// 1,000,000, which has a column of its own.
TEST_F(CashierReceiptReports, ACancelledReceiptAndACompanysPaymentAreNoneOfTheCashiersTakings)
{
    givenRows(sharedFixture(QStringLiteral("unusual_receipts.sql")));
    // Cash, non-cash, paid, the guarantor's share, the bill's amount.
    const QString cancelled = QStringLiteral("0,00 40.000,00 40.000,00 0,00 40.000,00");
    const struct {
        const char *key;
        QString printKey;
        QString company;
        QString total;
    } cases[] = {
        // The receipts: the company patients' 250,000 at the counter, the company's transfer not.
        {"cetak-laporan-penerimaan-kasir", CashierReceiptReportsListKey,
         QStringLiteral("250.000,00 0,00 250.000,00 1.000.000,00 250.000,00"),
         QStringLiteral("500.000,00 40.000,00 540.000,00")},
        {"cetak-laporan-penerimaan-kasir-lama", CashierKey, QStringLiteral("250.000,00 0,00 250.000,00 1.000.000,00 250.000,00"),
         QStringLiteral("500.000,00 40.000,00 540.000,00")},
        // The paid services: each company patient's 1,250,000 under the counter's cash receipt.
        {"cetak-laporan-penerimaan-kasir-apd", CashierKey,
         QStringLiteral("1.250.000,00 0,00 1.250.000,00 1.000.000,00 1.250.000,00"),
         QStringLiteral("2.500.000,00 40.000,00 2.540.000,00")},
    };
    // Whether a bill's last receipt is the counter's or the company's transfer (in the period
    // for REG-FIRM1, after it for REG-FIRM2), the bill stays with the counter's receipt.
    for (const char *last : {"the counter's receipt", "the company's transfer"}) {
        SCOPED_TRACE(last);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.key);
            const QStringList lines = print(c.printKey,
                                            QByteArray(c.key) + "=77&tglAwal=2024-09-01+00:00:00&tglAkhir=2024-09-30+23:59:59"
                                                                "&p=&d=&r=&dr=&view=false",
                                            Status);
            const QString text = lines.join(u'\n');
            EXPECT_FALSE(lineWith(lines, {"REG-CNCL", cancelled}).isEmpty()) << text.toStdString();
            // REG-CNCL may stand there once, with its 40,000 receipt; a second row would mean that
            // the cancelled receipt was listed too.
            EXPECT_EQ(text.count(QStringLiteral("REG-CNCL")), 1) << text.toStdString();
            for (const char *firm : {"REG-FIRM1", "REG-FIRM2"})
                EXPECT_FALSE(lineWith(lines, {firm, c.company}).isEmpty()) << firm << "\n" << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("700.000,00"))) << text.toStdString();
            // The totals are two company patients plus REG-CNCL: 2 x 250,000 + 40,000 = 540,000
            // for the receipts, 2 x 1,250,000 + 40,000 = 2,540,000 for the services. The guarantor
            // and amount-due totals are not compared here.
            EXPECT_FALSE(lineWith(lines, {"TOTAL", c.total}).isEmpty()) << text.toStdString();
        }
        // Makes the other receipt the last one of both company bills for the second pass, which
        // expects the same figures. It appends to the id instead of setting it and also runs after
        // the second pass, when no request follows, so a third pass would need an update of its
        // own.
        givenRows(QStringLiteral("UPDATE strukpelayanan_t SET nosbmlastfk = nosbmlastfk || 'c'"
                                 " WHERE norec IN ('sp-firm1', 'sp-firm2')"));
    }
}
