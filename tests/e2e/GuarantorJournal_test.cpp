// The guarantor journal, requested over HTTP like the accounting pages do.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

namespace {

// Names the printer whose output goes to a folder; setting up, clearing and reading back must all
// use the same key.
const QString GuarantorJournalPrintKey = QStringLiteral("LaporanJurnal");

// Registrations of 8 and 9 March 2024 (and one of the 10th) at two clinics (18) and the
// Melati ward (16), of payer groups 1 to 5 and of none: a bill with two guarantor shares on a
// registration of two visits, a cancelled bill, and discounts on both days.
const char *const Rows = R"sql(
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (301, 'Poli Penyakit Dalam', 18), (303, 'Ruang Melati', 16), (304, 'Poli Anak', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Perusahaan'), (4, 'BPJS PBI'), (5, 'Asuransi');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (2, 'Tindakan');
INSERT INTO detailjenisproduk_m VALUES (2, 'Tindakan', 2);
INSERT INTO produk_m VALUES (12, 'Nebulizer', 2);
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, objectruanganlastfk, objectkelompokpasienlastfk) VALUES
  ('pd1', 'RJ001', '2024-03-08 08:00', 301, 1), ('pd2', 'RJ002', '2024-03-08 09:00', 301, 2),
  ('pd3', 'RJ003', '2024-03-08 10:00', 304, 3), ('pd4', 'RJ004', '2024-03-09 08:00', 304, 4),
  ('pd5', 'RJ005', '2024-03-09 09:00', 301, 5), ('pd6', 'RI006', '2024-03-09 10:00', 303, 2),
  ('pd7', 'RJ007', '2024-03-10 08:00', 301, 1), ('pd8', 'RJ008', '2024-03-09 11:00', 301, NULL);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, totalprekanan, statusenabled) VALUES
  ('b1', 'pd1', 100000, NULL), ('b2', 'pd2', 200000, NULL), ('b3', 'pd3', 300000, NULL), ('b3x', 'pd3', 999000, false),
  ('b4', 'pd4', 400000, NULL), ('b5', 'pd5', 500000, NULL), ('b6', 'pd6', 600000, NULL), ('b7', 'pd7', 700000, NULL),
  ('b8', 'pd8', 290000, NULL);
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk) VALUES ('g1', 'b2'), ('g2', 'b2');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('v1', 'pd1', 301), ('v2a', 'pd2', 301), ('v2b', 'pd2', 304), ('v4', 'pd4', 304), ('v6', 'pd6', 303);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('s1', 'v1', 12, '2024-03-08 08:30', 2, 50000, 10000), ('s2', 'v2a', 12, '2024-03-08 09:30', 1, 50000, NULL),
  ('s4', 'v4', 12, '2024-03-09 08:30', 1, 50000, 3000), ('s6', 'v6', 12, '2024-03-09 10:30', 1, 50000, 5000);
)sql";

// Both days count in full: registrations as late as 11:00 on the 9th are in the journal, while the
// 700,000 bill registered on the 10th stays out of every expected total.
const QByteArray GuarantorJournalPeriod = "&tglAwal=2024-03-08&tglAkhir=2024-03-09";

// A test asks for the journal through printedLines, which empties the printer folder, sends the
// request and returns the lines of the one PDF it expects. The expected figures are worked out by
// hand from Rows, so a new bill, visit or discount there changes the days and totals below.
class GuarantorJournal : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromLatin1(Rows));
        usePrinterFolder(GuarantorJournalPrintKey);
        DocumentTest::SetUp();
    }

    QStringList printedLines(const QByteArray &query)
    {
        // Files of an earlier case are removed first, so whatever is in the folder afterwards
        // comes from this request and the count of one below holds for every case.
        for (const QFileInfo &file : QDir(printerFolder(GuarantorJournalPrintKey)).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
        EXPECT_EQ(request("/printvb/akuntansi?" + query), QByteArray(R"({"Status":"Cetak Jurnal"})"));
        const QStringList texts = printedTexts(GuarantorJournalPrintKey);
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        // An empty list lets the caller's checks fail with their own messages; first() on an empty
        // list would be undefined.
        return texts.isEmpty() ? QStringList() : linesOf(texts.first());
    }
};

} // namespace

// On the 8th the bill with two guarantor shares and two visits counts once, as 200,000, and the
// cancelled 999,000 is left out; the discount is quantity times unit discount, 2 x 10,000. On the
// 9th groups 2 and 4 share the BPJS column, 600,000 + 400,000, and group 5 joins group 3 under
// perusahaan. Discounts have their own column and are not taken off the total: 290,000 + 500,000 +
// 1,000,000 = 1,790,000.
TEST_F(GuarantorJournal, EachDayShowsItsBillsByPayerOnceAndItsDiscounts)
{
    const struct {
        QByteArray query;
        // Umum, perusahaan, BPJS, diskon, total: the payers' columns add up to the total, a
        // bill without a payer group under Umum.
        QStringList days;
        // The sums of the day rows, column by column: for both clinics and the ward, BPJS is
        // 200,000 + 1,000,000 = 1,200,000.
        QString totals;
        // The revenue label follows the department asked for: R.Inap for 16, R.Jalan for 18 and
        // also when no department is given.
        QString labels;
    } cases[] = {
        {"cetak-jurnal-penjamin=1" + GuarantorJournalPeriod + "&d=&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("2024-03-08 100.000,00 300.000,00 200.000,00 20.000,00 600.000,00"),
          QStringLiteral("2024-03-09 290.000,00 500.000,00 1.000.000,00 8.000,00 1.790.000,00")},
         QStringLiteral("390.000,00 800.000,00 1.200.000,00 28.000,00 2.390.000,00"), QStringLiteral("Pendapatan R.Jalan")},
        {"cetak-jurnal-penjamin=1" + GuarantorJournalPeriod + "&d=18&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("2024-03-08 100.000,00 300.000,00 200.000,00 20.000,00 600.000,00"),
          QStringLiteral("2024-03-09 290.000,00 500.000,00 400.000,00 3.000,00 1.190.000,00")},
         QStringLiteral("390.000,00 800.000,00 600.000,00 23.000,00 1.790.000,00"), QStringLiteral("Pendapatan R.Jalan")},
        {"cetak-jurnal-penjamin=1" + GuarantorJournalPeriod + "&d=16&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("2024-03-09 0,00 0,00 600.000,00 5.000,00 600.000,00")},
         QStringLiteral("0,00 0,00 600.000,00 5.000,00 600.000,00"),
         QStringLiteral("Pendapatan R.Inap")},
        // The room keeps the revenue of its registrations; every discount stays.
        {"cetak-jurnal-penjamin=1" + GuarantorJournalPeriod + "&d=&r=304&p=Dewi+Lestari&view=false",
         {QStringLiteral("2024-03-08 0,00 300.000,00 0,00 20.000,00 300.000,00"),
          QStringLiteral("2024-03-09 0,00 0,00 400.000,00 8.000,00 400.000,00")},
         QStringLiteral("0,00 300.000,00 400.000,00 28.000,00 700.000,00"), QStringLiteral("Pendapatan R.Jalan")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QStringList lines = printedLines(c.query);
        QStringList days;
        // Day rows are told apart by starting with the ISO date; the title has its date at the end
        // and the header writes it with slashes. Comparing the whole list also catches a day too
        // many, such as the 10th, or days out of order.
        for (const QString &line : lines)
            if (line.startsWith(QLatin1String("2024-03-")))
                days << line;
        EXPECT_EQ(days, c.days) << lines.join(u'\n').toStdString();
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Jumlah ") + c.labels + u' ' + c.totals}).isEmpty())
            << lines.join(u'\n').toStdString();
        // The label stands on the sum line and on one other line. The title below does not count,
        // as it writes "R. Jalan" with a space.
        EXPECT_EQ(lines.filter(c.labels).size(), 2) << lines.join(u'\n').toStdString();
        // The title carries the first day that has a row, not the start of the period: for
        // department 16 that is the 9th. Its wording stays "R. Jalan" even there.
        EXPECT_TRUE(lines.contains(QStringLiteral("Pendapatan R. Jalan Non Tunai Tgl ") + c.days.first().left(10)))
            << lines.join(u'\n').toStdString();
        // The header, in contrast, shows the start of the period asked for, the 8th, also when
        // that day has no row.
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Tanggal : 08/03/2024"), QStringLiteral("Bulan : 03-2024")})
                         .isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Dicetak oleh : Dewi Lestari")}).isEmpty());
    }
}

TEST_F(GuarantorJournal, ADepartmentOrDateThatIsNoNumberOrDateGivesTheBoxAndNoPage)
{
    // The program's output keeps growing, so the message is counted before and after the request
    // instead of merely looked for.
    const qsizetype boxes = program.output().count(QStringLiteral("] 13 "));
    EXPECT_EQ(request("/printvb/akuntansi?cetak-jurnal-penjamin=1" + GuarantorJournalPeriod + "&d=rawat&r=&p=Dewi&view=false"),
              QByteArray(R"({"Status":"Cetak Jurnal"})"));
    EXPECT_EQ(program.output().count(QStringLiteral("] 13 ")), boxes + 1) << program.output().toStdString();
    // The department is left empty here, so the unreadable start date is the one thing wrong with
    // this request.
    EXPECT_EQ(request("/printvb/akuntansi?cetak-jurnal-penjamin=1&tglAwal=kemarin&tglAkhir=2024-03-09&d=&r=&p=Dewi&"
                      "view=false"),
              QByteArray(R"({"Status":"Cetak Jurnal"})"));
    // Nothing clears the folder between the two requests, so this one check covers both.
    EXPECT_TRUE(printedTexts(GuarantorJournalPrintKey).isEmpty());
}

// Discounts are followed through the bill their service line points to. The 20,000 of the 8th
// vanishes with the cancelled bill, while the 3,000 of the 9th stays because its bill stands. The
// cancelled bill has an amount of zero, so the revenue columns keep their figures and only the
// discount can move. In the other tests the service lines point to no bill and their discounts
// count.
TEST_F(GuarantorJournal, ADiscountOnACancelledBillCountsNowhere)
{
    // ANDI's procedure was billed on a bill since cancelled; DEDI's on his bill, which stands.
    givenRows(QStringLiteral("INSERT INTO strukpelayanan_t (norec, noregistrasifk, totalprekanan, statusenabled) VALUES"
                             " ('b1x', 'pd1', 0, false);"
                             "UPDATE pelayananpasien_t SET strukfk = 'b1x' WHERE norec = 's1';"
                             "UPDATE pelayananpasien_t SET strukfk = 'b4' WHERE norec = 's4';"));
    // Department 18 keeps the ward's 5,000 discount out of the 9th.
    const QStringList lines = printedLines("cetak-jurnal-penjamin=1" + GuarantorJournalPeriod + "&d=18&r=&p=Dewi+Lestari&view=false");
    for (const QString &day : {QStringLiteral("2024-03-08 100.000,00 300.000,00 200.000,00 0,00 600.000,00"),
                               QStringLiteral("2024-03-09 290.000,00 500.000,00 400.000,00 3.000,00 1.190.000,00")})
        EXPECT_TRUE(lines.contains(day)) << day.toStdString() << "\n" << lines.join(u'\n').toStdString();
}
