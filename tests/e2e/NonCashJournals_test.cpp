// The non-cash journal, summary and detail, requested over HTTP like the accounting pages do.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

namespace {

// Requests the two journals from /printvb/akuntansi and compares the printed text with amounts
// worked out from one set of fixture rows. The flow is the same in the tests: SetUp loads the
// rows, printedLines sends a request and returns the lines of the one document it printed, and
// dayLines narrows these to the booked rows. The summary has a line per account and the detail a
// line per registration, so the same bills are checked grouped in two ways. Their outpatient
// totals differ by design: the summary adds the mapped discount of 20.000 as a line (2.910.000),
// the detail keeps discounts in a column outside its total (2.890.000).
const QString NonCashJournalsPrintKey = QStringLiteral("LaporanJurnal");

// 8 March 2024: bills of the payer groups 1 to 7 at two clinics and a room without a
// department, one cancelled, one in the last minute of the day, one of the next day, one
// with two guarantor rows, and an inpatient's bill in the Melati ward; discounts in the
// internal-medicine clinic (two "JurnalBalik" rows), the children's clinic (none) and the
// ward (one), and the inpatient's deposit.
const char *const NonCashJournalsRows = R"sql(
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (301, 'Poli Penyakit Dalam', 18), (303, 'Ruang Melati', 16), (304, 'Poli Anak', 18),
  (305, 'Klinik Karyawan', NULL);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Perusahaan'), (4, 'BPJS PBI'), (5, 'Asuransi'),
  (6, 'Perjanjian'), (7, 'Lain-lain');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (2, 'Tindakan');
INSERT INTO detailjenisproduk_m VALUES (2, 'Tindakan', 2);
INSERT INTO produk_m VALUES (12, 'Nebulizer', 2), (402611, 'Deposit', 2);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'ANDI'), (2, '0002', 'BUDI'), (3, '0003', 'CITRA'),
  (4, '0004', 'DEDI'), (5, '0005', 'EKA'), (6, '0006', 'FANI'), (7, '0007', 'GITA'), (8, '0008', 'HANA');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk) VALUES
  ('pd1', 'RJ001', 1, 301, 1), ('pd2', 'RJ002', 2, 301, 2), ('pd3', 'RJ003', 3, 304, 3), ('pd4', 'RJ004', 4, 304, 4),
  ('pd5', 'RJ005', 5, 301, 5), ('pd6', 'RJ006', 6, 305, 6), ('pd7', 'RJ007', 7, 301, 7), ('pd8', 'RI008', 8, 303, 2);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, tglstruk, totalprekanan, statusenabled) VALUES
  ('b1', 'pd1', '2024-03-08 10:00', 100000, NULL), ('b2', 'pd2', '2024-03-08 10:00', 200000, NULL),
  ('b3', 'pd3', '2024-03-08 11:00', 300000, NULL), ('b4', 'pd4', '2024-03-08 11:00', 400000, NULL),
  ('b5', 'pd5', '2024-03-08 12:00', 500000, NULL), ('b6', 'pd6', '2024-03-08 12:00', 600000, NULL),
  ('b7', 'pd7', '2024-03-08 13:00', 700000, NULL), ('b8', 'pd1', '2024-03-08 14:00', 50000, false),
  ('b9', 'pd2', '2024-03-08 23:59:30', 90000, NULL), ('b10', 'pd8', '2024-03-08 09:00', 800000, NULL),
  ('b11', 'pd1', '2024-03-09 08:00', 110000, NULL);
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk) VALUES ('g1', 'b2'), ('g2', 'b2');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('v1', 'pd1', 301), ('v3', 'pd3', 304), ('v8', 'pd8', 303);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('d1', 'v1', 12, '2024-03-08 10:30', 2, 100000, 10000),
  ('d2', 'v3', 12, '2024-03-08 11:30', 1, 60000, 5000),
  ('d3', 'v8', 12, '2024-03-08 09:30', 1, 80000, 15000),
  ('dep', 'v8', 402611, '2024-03-08 08:00', 1, 1000000, NULL);
INSERT INTO mapjurnalmanual (id, objectruanganfk, jpid, kdperkiraan, namaperkiraan, jenis) VALUES
  (1, 301, NULL, '4902', 'Potongan Poli Dalam B', 'JurnalBalik'),
  (2, 301, NULL, '4901', 'Potongan Poli Dalam A', 'JurnalBalik'),
  (3, 303, NULL, '4903', 'Potongan Melati', 'JurnalBalik'),
  (4, 304, 2, '4200', 'Tindakan Umum', 'Pendapatan');
)sql";

// Both ends are the same date and the last day counts in full: b9 at 23:59:30 is expected in the
// figures, b11 at 08:00 on 9 March is not. The leading ampersand lets the text follow the
// parameter that selects the journal.
const QByteArray NonCashJournalsPeriod = "&tglAwal=2024-03-08&tglAkhir=2024-03-08";

class NonCashJournals : public DocumentTest {
protected:
    void SetUp() override
    {
        // These rows are the common starting point of the tests. A test may change them later with
        // another givenRows call, as the cancelled-bill test does with its UPDATEs, as long as it
        // does so before its request.
        givenRows(QString::fromLatin1(NonCashJournalsRows));
        usePrinterFolder(NonCashJournalsPrintKey);
        DocumentTest::SetUp();
    }

    // Sends one request and returns the text lines of the document it printed. The default answer
    // fits the outpatient summary and both kinds of detail; only the inpatient summary answers
    // "Cetak Jurnal Inap", so that case has to pass its own.
    QStringList printedLines(const QByteArray &query, const char *answer = R"({"Status":"Cetak Jurnal"})")
    {
        // A test may print several times into the same folder. Without emptying it first, the
        // documents of earlier requests would be counted below and the check for exactly one would
        // fail from the second request on.
        for (const QFileInfo &file : QDir(printerFolder(NonCashJournalsPrintKey)).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
        // The checks here are EXPECT, not ASSERT, because gtest's fatal assertions return without
        // a value and so do not compile in a function that returns a list.
        EXPECT_EQ(request("/printvb/akuntansi?" + query), QByteArray(answer));
        const QStringList texts = printedTexts(NonCashJournalsPrintKey);
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        // With nothing printed, an empty list goes back, so the caller's comparisons fail with
        // their own messages instead of first() being called on an empty list.
        return texts.isEmpty() ? QStringList() : linesOf(texts.first());
    }

    // The printed lines of the day, in their order.
    static QStringList dayLines(const QStringList &lines)
    {
        QStringList day;
        // The date has to open the line. That leaves out the subtotal, where "Jumlah Tanggal"
        // comes before the same date, and the heading, which writes it as 08/03/2024.
        for (const QString &line : lines)
            if (line.startsWith(QLatin1String("2024-03-08 ")))
                day << line;
        return day;
    }
};

} // namespace

TEST_F(NonCashJournals, TheSummaryBooksEachDaysSharesDiscountsAndDepositsOncePerAccount)
{
    // Claims are grouped by payer: BPJS is groups 2 and 4, 200.000 + 90.000 + 400.000 = 690.000,
    // with b2 counted once despite its two guarantor rows; Perjanjian is groups 1 and 6, 100.000 +
    // 600.000; Perusahaan is groups 3 and 5, 300.000 + 500.000. Group 7 gets a line of its own
    // without an account name. The discount is quantity times discount, 2 x 10.000, booked once
    // under 4901 although room 301 also maps to 4902. The children's clinic has no "JurnalBalik"
    // row, so its 5.000 is absent.
    const QStringList outpatient{
        QStringLiteral("2024-03-08 11450000140201 Piutang BPJS 690.000,00"),
        QStringLiteral("2024-03-08 11470000140201 Piutang Pasien Perjanjian 700.000,00"),
        QStringLiteral("2024-03-08 11440000140201 Piutang Perusahaan 800.000,00"),
        QStringLiteral("2024-03-08 4901 Potongan Poli Dalam A 20.000,00"),
        QStringLiteral("2024-03-08 11470000140201 700.000,00"),
    };
    // The ward adds a line that outpatient care lacks, the deposit of product 402611. The day
    // comes to 800.000 + 15.000 + 1.000.000 = 1.815.000, so discount and deposit are added to the
    // claims, not taken off.
    const QStringList inpatient{
        QStringLiteral("2024-03-08 11450000140201 Piutang BPJS 800.000,00"),
        QStringLiteral("2024-03-08 4903 Potongan Melati 15.000,00"),
        QStringLiteral("2024-03-08 21140030140301 Uang Muka Pasien 1.000.000,00"),
    };
    const struct {
        QByteArray query;
        const char *answer;
        QStringList lines;
        QString total;
        QString title;
    } cases[] = {
        {"cetak-jurnal-balik=1" + NonCashJournalsPeriod + "&d=18&r=&p=Dewi+Lestari&view=false", R"({"Status":"Cetak Jurnal"})",
         outpatient, QStringLiteral("2.910.000,00"),
         QStringLiteral("Pendapatan R. Jalan Non Tunai Tgl 08 Maret 2024")},
        {"cetak-jurnal-balik=1" + NonCashJournalsPeriod + "&d=16&r=&p=Dewi+Lestari&view=false", R"({"Status":"Cetak Jurnal Inap"})",
         inpatient, QStringLiteral("1.815.000,00"), QStringLiteral("Pendapatan R. Inap Non Tunai Tgl 08 Maret 2024")},
        // A padded 16 is inpatient care for the title as for the endpoint.
        {"cetak-jurnal-balik=1" + NonCashJournalsPeriod + "&d=+016&r=&p=Dewi+Lestari&view=false",
         R"({"Status":"Cetak Jurnal Inap"})", inpatient, QStringLiteral("1.815.000,00"),
         QStringLiteral("Pendapatan R. Inap Non Tunai Tgl 08 Maret 2024")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QStringList lines = printedLines(c.query, c.answer);
        // The lists are compared whole, so an extra line, a missing one or a changed order fails
        // as much as a wrong amount.
        EXPECT_EQ(dayLines(lines), c.lines) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.contains(c.title)) << lines.join(u'\n').toStdString();
        // The period is a single day, which is why the day's subtotal and the grand total below
        // are checked against the same figure.
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Jumlah Tanggal 2024-03-08"), c.total}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Total Pendapatan Non Tunai"), c.total}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Tanggal : 08/03/2024"), QStringLiteral("Bulan : 03-2024")})
                         .isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Dicetak oleh : Dewi Lestari")}).isEmpty());
    }
}

TEST_F(NonCashJournals, TheDetailSplitsEachRegistrationsDayIntoItsPayerColumns)
{
    // Amounts follow the payer group: 1 and 6 go to umum, 3 and 5 to perusahaan, 2 and 4 to bpjs.
    // Group 7 has no column, so GITA's 700.000 shows only in the total, and the total of 2.890.000
    // is 700.000 more than its three payer columns add up to. Discounts are not subtracted: ANDI's
    // line keeps 100.000 beside a discount of 20.000. CITRA's 5.000 appears here, since the detail
    // needs no mapped account. FANI's room has no department, yet her bill belongs to the
    // outpatient journal.
    const struct {
        QByteArray query;
        QStringList lines;
        QString total;
    } cases[] = {
        // Umum, perusahaan, bpjs, diskon, total.
        {"cetak-jurnal-balik-detail=1" + NonCashJournalsPeriod + "&d=18&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("2024-03-08 RJ001 0001 ANDI Poli Penyakit Dalam 100.000,00 0,00 0,00 20.000,00 100.000,00"),
          QStringLiteral("2024-03-08 RJ002 0002 BUDI Poli Penyakit Dalam 0,00 0,00 290.000,00 0,00 290.000,00"),
          QStringLiteral("2024-03-08 RJ003 0003 CITRA Poli Anak 0,00 300.000,00 0,00 5.000,00 300.000,00"),
          QStringLiteral("2024-03-08 RJ004 0004 DEDI Poli Anak 0,00 0,00 400.000,00 0,00 400.000,00"),
          QStringLiteral("2024-03-08 RJ005 0005 EKA Poli Penyakit Dalam 0,00 500.000,00 0,00 0,00 500.000,00"),
          QStringLiteral("2024-03-08 RJ006 0006 FANI Klinik Karyawan 600.000,00 0,00 0,00 0,00 600.000,00"),
          QStringLiteral("2024-03-08 RJ007 0007 GITA Poli Penyakit Dalam 0,00 0,00 0,00 0,00 700.000,00")},
         QStringLiteral("700.000,00 800.000,00 690.000,00 25.000,00 2.890.000,00")},
        // The room keeps the claims of its registrations; every discount stays.
        {"cetak-jurnal-balik-detail=1" + NonCashJournalsPeriod + "&d=18&r=304&p=Dewi+Lestari&view=false",
         {QStringLiteral("2024-03-08 RJ001 0001 ANDI Poli Penyakit Dalam 0,00 0,00 0,00 20.000,00 0,00"),
          QStringLiteral("2024-03-08 RJ003 0003 CITRA Poli Anak 0,00 300.000,00 0,00 5.000,00 300.000,00"),
          QStringLiteral("2024-03-08 RJ004 0004 DEDI Poli Anak 0,00 0,00 400.000,00 0,00 400.000,00")},
         QStringLiteral("0,00 300.000,00 400.000,00 25.000,00 700.000,00")},
        // Umum, perusahaan, bpjs, diskon, uang muka, total.
        {"cetak-jurnal-balik-detail=1" + NonCashJournalsPeriod + "&d=16&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("2024-03-08 RI008 0008 HANA Ruang Melati 0,00 0,00 800.000,00 15.000,00 1.000.000,00 800.000,00")},
         QStringLiteral("0,00 0,00 800.000,00 15.000,00 1.000.000,00 800.000,00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QStringList lines = printedLines(c.query);
        EXPECT_EQ(dayLines(lines), c.lines) << lines.join(u'\n').toStdString();
        // The label and the column sums are searched as one text, so the sums must follow the
        // label directly and in column order.
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Jumlah Tanggal 2024-03-08 ") + c.total}).isEmpty())
            << lines.join(u'\n').toStdString();
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Total ") + c.total}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Tanggal : 08/03/2024")}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Dicetak oleh : Dewi Lestari")}).isEmpty());
    }
}

TEST_F(NonCashJournals, ADiscountOnACancelledBillIsBookedNowhere)
{
    // ANDI's procedure was billed on b8, which was cancelled; CITRA's on b3, which stands.
    givenRows(QStringLiteral("UPDATE pelayananpasien_t SET strukfk = 'b8' WHERE norec = 'd1';"
                             "UPDATE pelayananpasien_t SET strukfk = 'b3' WHERE norec = 'd2';"));
    // The lines are kept in a variable because the detail request further down empties the printer
    // folder again.
    const QStringList summary =
        dayLines(printedLines("cetak-jurnal-balik=1" + NonCashJournalsPeriod + "&d=18&r=&p=Dewi+Lestari&view=false"));
    // Only ANDI's discount had a mapped account, so with b8 cancelled no discount line at all may
    // remain in the summary.
    EXPECT_TRUE(linesWith(summary, {QStringLiteral(" Potongan ")}).isEmpty()) << summary.join(u'\n').toStdString();
    // The claim line shows that the journal was still printed with its bills, so the missing
    // discount is not just the result of an empty page.
    EXPECT_TRUE(summary.contains(QStringLiteral("2024-03-08 11440000140201 Piutang Perusahaan 800.000,00")))
        << summary.join(u'\n').toStdString();
    const QStringList detail =
        printedLines("cetak-jurnal-balik-detail=1" + NonCashJournalsPeriod + "&d=18&r=&p=Dewi+Lestari&view=false");
    // RJ001 may still have a line for its valid bill b1; what must be gone is the 20.000 in it.
    EXPECT_TRUE(linesWith(detail, {QStringLiteral("RJ001"), QStringLiteral("20.000,00")}).isEmpty())
        << detail.join(u'\n').toStdString();
    // The counterpart: a discount linked to a bill that stands is kept, so a link to a bill alone
    // does not drop it.
    EXPECT_FALSE(linesWith(detail, {QStringLiteral("RJ003"), QStringLiteral("5.000,00")}).isEmpty())
        << detail.join(u'\n').toStdString();
}
