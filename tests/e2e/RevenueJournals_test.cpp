// The daily revenue and administration-fee journals, requested over HTTP like the
// accounting pages do.
#include "tests/support/DocumentTest.h"
#include "tests/support/HeadingExpectations.h"

#include <QDir>
#include <QFile>

namespace {

// Requests the recap, detail and administration-fee journals over HTTP and compares the text of
// what lands in a printer folder with hand-worked lines and totals. The fixture stores one shared
// set of rows and sets up two printer folders before the base class's SetUp runs; some tests then
// change rows before their first request. printedLines empties the print folder, sends one request
// and returns the lines of the one document it expects, and journalLines reduces those to the rows
// that carry a registration. The last tests also cover a request that prints nothing, a preview,
// and services on cancelled bills.
const QString RevenueJournalsPrintKey = QStringLiteral("LaporanJurnal");
const QString RevenueJournalsLoadKey = QStringLiteral("LaporanPenerimaan");

// 8 March 2024 at a clinic (18), a rehabilitation clinic (35), the children's clinic (18)
// and the Melati ward (16). ANDI and BUDI are outpatients; CITRA lies in the ward and was
// first seen in the children's clinic. Consultations map to the internal-medicine clinic's
// own account and to an any-room one; the ward has two procedure accounts beside the
// any-room one and a non-cash row; the pharmacy's counselling (type 97) is mapped for the
// clinic and the ward only; visits (type 3) are mapped nowhere; of the administration fees
// the ward maps only 10011571, 10011572 having an any-room row alone.
const char *const RevenueJournalsRows = R"sql(
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (35, 'Rehabilitasi Medik');
INSERT INTO ruangan_m VALUES (301, 'Poli Penyakit Dalam', 18), (302, 'Poli Rehabilitasi Medik', 35),
  (303, 'Ruang Melati', 16), (304, 'Poli Anak', 18);
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (1, 'Konsultasi'), (2, 'Tindakan'), (3, 'Visite'), (97, 'Farmasi'),
  (98, 'Administrasi');
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsultasi', 1), (2, 'Tindakan', 2), (3, 'Visite', 3), (97, 'Farmasi', 97),
  (98, 'Administrasi', 98);
INSERT INTO produk_m VALUES (11, 'Konsultasi Spesialis', 1), (12, 'Nebulizer', 2), (13, 'Konseling Obat', 97),
  (14, 'Visite Dokter', 3), (402611, 'Deposit', 2), (10011571, 'Administrasi Rawat Inap', 98),
  (10011572, 'Administrasi Kartu', 98);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'ANDI'), (2, '0002', 'BUDI'), (3, '0003', 'CITRA');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk) VALUES
  ('pd1', 'RJ001', 1, '2024-03-08 08:00', 301), ('pd2', 'RJ002', 2, '2024-03-08 09:00', 302),
  ('pd3', 'RI003', 3, '2024-03-07 20:00', 303);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('v1', 'pd1', 301), ('v2', 'pd2', 302), ('v3', 'pd3', 304), ('v4', 'pd3', 303);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('s01', 'v1', 11, '2024-03-08 08:30', 1, 150000, NULL),
  ('s02', 'v1', 12, '2024-03-08 08:40', 2, NULL, NULL),
  ('s03', 'v1', 402611, '2024-03-08 08:45', 1, 500000, NULL),
  ('s04', 'v1', 13, '2024-03-08 08:50', 1, 40000, 5000),
  ('s05', 'v2', 11, '2024-03-08 09:30', 1, 100000, 10000),
  ('s06', 'v3', 12, '2024-03-07 20:30', 1, 60000, NULL),
  ('s07', 'v4', 12, '2024-03-08 10:00', 3, 80000, 20000),
  ('s08', 'v4', 12, '2024-03-08 10:05', 1, NULL, NULL),
  ('s09', 'v4', 10011571, '2024-03-08 10:10', 1, 50000, NULL),
  ('s10', 'v3', 10011571, '2024-03-08 00:10', 1, 25000, 5000),
  ('s11', 'v4', 10011572, '2024-03-08 10:10', 1, 15000, NULL),
  ('s12', 'v4', 13, '2024-03-08 11:00', 1, 30000, NULL),
  ('s13', 'v4', 14, '2024-03-08 11:30', 1, 120000, NULL),
  ('s14', 'v2', 13, '2024-03-08 09:40', 1, 45000, NULL),
  ('s15', 'v1', 11, '2024-03-09 08:00', 1, 150000, NULL),
  ('s16', 'v4', 10011571, '2024-03-08 12:00', 1, NULL, NULL);
INSERT INTO mapjurnalmanual (id, objectruanganfk, jpid, kdperkiraan, namaperkiraan, jenis) VALUES
  (1, 999, 1, '4100', 'Konsultasi Umum', 'Pendapatan'),
  (2, 301, 1, '4101', 'Konsultasi Poli Dalam', 'Pendapatan'),
  (3, 999, 2, '4200', 'Tindakan Umum', 'Pendapatan'),
  (4, 303, 2, '4202', 'Tindakan Melati B', 'Pendapatan'),
  (5, 303, 2, '4201', 'Tindakan Melati A', 'Pendapatan'),
  (6, 303, 2, '1100', 'Piutang Melati', 'JurnalBalik'),
  (7, 301, 97, '4970', 'Farmasi Poli', 'Pendapatan'),
  (8, 303, 97, '4971', 'Farmasi Melati', 'Pendapatan'),
  (9, 303, 10011571, '4301', 'Administrasi Melati', 'Pendapatan'),
  (10, 999, 10011572, '4302', 'Administrasi Kartu Umum', 'Pendapatan'),
  (11, 999, 402611, '2100', 'Uang Muka', 'Pendapatan');
)sql";

// Starts with an ampersand because it is appended straight after the report key's "=1"; the plus
// signs stand for spaces. The bounds cover the whole of 8 March, so s10 at 00:10 is inside, while
// s06 on the evening of the 7th and s15 on the 9th must not appear in a line or a total.
const QByteArray RevenueJournalsPeriod = "&tglAwal=2024-03-08+00:00:00&tglAkhir=2024-03-08+23:59:59";
// The account name printed for services of type 97, in place of the mapped names Farmasi Poli and
// Farmasi Melati; the code is replaced too. The mapping row still matters: s14 was charged in room
// 302, which has none for type 97, and its 45.000 is in no expected line or total.
const QString Pharmacy = QStringLiteral("Pendt. Tindakan Ka Instalasi Farmasi");

class RevenueJournals : public DocumentTest {
protected:
    // Runs before each test, so a test that needs other data calls givenRows again in its own
    // body, on top of these rows.
    void SetUp() override
    {
        givenRows(QString::fromLatin1(RevenueJournalsRows));
        usePrinterFolder(RevenueJournalsPrintKey);
        // The key the printer list comes up on names another printer: nothing goes there.
        usePrinterFolder(RevenueJournalsLoadKey);
        DocumentTest::SetUp();
    }

    // The lines of the one journal a request prints.
    QStringList printedLines(const QByteArray &query)
    {
        // Clears what an earlier request printed, because the tests call this in a loop and
        // exactly one document is expected below. entryInfoList returns a finished list, so
        // removing files while walking it is fine.
        for (const QFileInfo &file : QDir(printerFolder(RevenueJournalsPrintKey)).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
        // The answer is the same for each journal, and also when no page comes out, so it can't
        // show that printing worked; that takes the folder check below.
        EXPECT_EQ(request("/printvb/akuntansi?" + query), QByteArray(R"({"Status":"Cetak Jurnal"})"));
        const QStringList texts = printedTexts(RevenueJournalsPrintKey);
        // EXPECT rather than ASSERT, since an ASSERT macro can't be used in a function that
        // returns a value. The program's own output is added to the failure message.
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        // first() may not be called on an empty list. The caller then gets no lines and its own
        // checks fail as well, instead of the test crashing.
        return texts.isEmpty() ? QStringList() : linesOf(texts.first());
    }

    // The journal lines: each printed line that holds a registration number.
    static QStringList journalLines(const QStringList &lines)
    {
        // Keeps the printed order, which the recap test relies on when it compares whole lists.
        // Titles, account headings and totals drop out because they hold neither prefix; a new row
        // with a registration number of another form would be dropped here too.
        QStringList journal;
        for (const QString &line : lines)
            if (line.contains(QLatin1String("RJ00")) || line.contains(QLatin1String("RI00")))
                journal << line;
        return journal;
    }
};

} // namespace

// An amount is quantity times price less discount: s07 gives 3 x (80.000 - 20.000) = 180.000. The
// first case adds up to 90.000 + 150.000 + 30.000 + 35.000 + 0 + 180.000 + 0 = 485.000. The
// deposit s03 is left out although product 402611 has a mapping row, and so is the visit s13,
// whose type has none.
TEST_F(RevenueJournals, TheRecapListsEachServiceOnceUnderItsAccountWithTheMembersAmountAndTotal)
{
    // A room's own account wins over the any-room one: room 301 gets 4101, while room 302 falls
    // back to 4100. Of the ward's 4202 and 4201 the lower is used, once per service, and 1100 is
    // passed over because its row is a JurnalBalik. Fees have no such fallback: s11, whose product
    // has an any-room row alone, is in no expected line.
    const struct {
        QByteArray query;
        // In printed order, which follows the account code as text: 41110040121001 stands between
        // 4101 and 4200, where a numeric order would put it last.
        QStringList lines;
        // Services without a price add nothing. For the fees this is 50.000 from s09 plus 25.000 -
        // 5.000 from s10, so 70.000, with s16 blank.
        QString total;
        QString title;
    } cases[] = {
        // Every department; the outpatient amount of a service without a price is 0.
        {"cetak-jurnal=1" + RevenueJournalsPeriod + "&d=&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RJ002 Poli Rehabilitasi Medik 4100 Konsultasi Umum Pendapatan R.Jalan 90.000,00"),
          QStringLiteral("RJ001 Poli Penyakit Dalam 4101 Konsultasi Poli Dalam Pendapatan R.Jalan 150.000,00"),
          QStringLiteral("RI003 Ruang Melati 41110040121001 ") + Pharmacy
              + QStringLiteral(" Pendapatan R.Jalan 30.000,00"),
          QStringLiteral("RJ001 Poli Penyakit Dalam 41110040121001 ") + Pharmacy
              + QStringLiteral(" Pendapatan R.Jalan 35.000,00"),
          QStringLiteral("RJ001 Poli Penyakit Dalam 4200 Tindakan Umum Pendapatan R.Jalan 0,00"),
          QStringLiteral("RI003 Ruang Melati 4201 Tindakan Melati A Pendapatan R.Jalan 180.000,00"),
          QStringLiteral("RI003 Ruang Melati 4201 Tindakan Melati A Pendapatan R.Jalan 0,00")},
         QStringLiteral("485.000,00"), QStringLiteral("Pendapatan R. Jalan Tgl 08 Maret 2024")},
        // 18: every department but inpatient care.
        {"cetak-jurnal=1" + RevenueJournalsPeriod + "&d=18&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RJ002 Poli Rehabilitasi Medik 4100 Konsultasi Umum Pendapatan R.Jalan 90.000,00"),
          QStringLiteral("RJ001 Poli Penyakit Dalam 4101 Konsultasi Poli Dalam Pendapatan R.Jalan 150.000,00"),
          QStringLiteral("RJ001 Poli Penyakit Dalam 41110040121001 ") + Pharmacy
              + QStringLiteral(" Pendapatan R.Jalan 35.000,00"),
          QStringLiteral("RJ001 Poli Penyakit Dalam 4200 Tindakan Umum Pendapatan R.Jalan 0,00")},
         QStringLiteral("275.000,00"), QStringLiteral("Pendapatan R. Jalan Tgl 08 Maret 2024")},
        // Another department is that one; the room filter keeps the visits to that room.
        {"cetak-jurnal=1" + RevenueJournalsPeriod + "&d=35&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RJ002 Poli Rehabilitasi Medik 4100 Konsultasi Umum Pendapatan R.Jalan 90.000,00")},
         QStringLiteral("90.000,00"), QStringLiteral("Pendapatan R. Jalan Tgl 08 Maret 2024")},
        {"cetak-jurnal=1" + RevenueJournalsPeriod + "&d=&r=302&p=Dewi+Lestari&view=false",
         {QStringLiteral("RJ002 Poli Rehabilitasi Medik 4100 Konsultasi Umum Pendapatan R.Jalan 90.000,00")},
         QStringLiteral("90.000,00"), QStringLiteral("Pendapatan R. Jalan Tgl 08 Maret 2024")},
        // Inpatient care whatever the value; a service without a price has no amount.
        {"cetak-jurnal=1" + RevenueJournalsPeriod + "&d=016&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RI003 Ruang Melati 41120040121001 ") + Pharmacy
              + QStringLiteral(" Pendapatan R.Inap 30.000,00"),
          QStringLiteral("RI003 Ruang Melati 4201 Tindakan Melati A Pendapatan R.Inap 180.000,00"),
          QStringLiteral("RI003 Ruang Melati 4201 Tindakan Melati A Pendapatan R.Inap")},
         QStringLiteral("210.000,00"), QStringLiteral("Rekapitulasi Pendapatan R. Inap Tgl 08 Maret 2024")},
        // The administration fees under the account of the registration's last room, whichever
        // room charged them; a fee without a price has no amount.
        {"cetak-jurnal-administrasi=1" + RevenueJournalsPeriod + "&d=16&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RI003 Ruang Melati 4301 Administrasi Melati Pendapatan R.Inap 50.000,00"),
          QStringLiteral("RI003 Ruang Melati 4301 Administrasi Melati Pendapatan R.Inap 20.000,00"),
          QStringLiteral("RI003 Ruang Melati 4301 Administrasi Melati Pendapatan R.Inap")},
         QStringLiteral("70.000,00"), QStringLiteral("Rekapitulasi Pendapatan R. Inap Tgl 08 Maret 2024")},
        {"cetak-jurnal-administrasi=1" + RevenueJournalsPeriod + "&d=&r=304&p=Dewi+Lestari&view=false",
         {QStringLiteral("RI003 Ruang Melati 4301 Administrasi Melati Pendapatan R.Inap 20.000,00")},
         QStringLiteral("20.000,00"), QStringLiteral("Rekapitulasi Pendapatan R. Inap Tgl 08 Maret 2024")},
    };
    for (const auto &c : cases) {
        // Names the query in each failure message, since all cases share the same checks.
        SCOPED_TRACE(c.query.toStdString());
        const QStringList lines = printedLines(c.query);
        // Compares the whole list, so a missing, extra, repeated or misplaced line fails.
        EXPECT_EQ(journalLines(lines), c.lines) << lines.join(u'\n').toStdString();
        // contains on a string list matches a complete line, so the title must stand alone on its
        // line.
        EXPECT_TRUE(lines.contains(c.title)) << lines.join(u'\n').toStdString();
        // Both parts must be on the same line. The recap writes the date with slashes, the detail
        // journal with dashes.
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Tanggal : 08/03/2024"), QStringLiteral("Bulan : 03-2024")})
                         .isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Dicetak oleh : Dewi Lestari")}).isEmpty());
        // The report footer's total on the debit side, the credit side and as the sum.
        for (const char *label : {"Jumlah Debet", "Jumlah Kredit", "Total Pendapatan"})
            EXPECT_FALSE(lineWith(lines, {QString::fromLatin1(label), c.total}).isEmpty()) << label;
    }
    // printedLines doesn't empty this folder, so one check after the loop covers all the requests
    // above.
    EXPECT_TRUE(printedTexts(RevenueJournalsLoadKey).isEmpty());
}

TEST_F(RevenueJournals, TheRecapsAccountHeadingPrintsALongCodeAndNameWhole)
{
    // Twenty digits, longer than the other account codes in these tests, to fill the heading's
    // code field.
    const QString code = QStringLiteral("41110010101001000101");
    const QString name = QStringLiteral("Pendapatan Jasa Konsultasi Dokter Spesialis dan Dokter Umum Rawat Jalan Poliklinik "
                                        "Penyakit Dalam Subspesialis Ginjal Hipertensi dan Endokrin Metabolik");
    // Row 2 maps consultations in room 301, so ANDI's consultation s01 brings the new code and
    // name into the heading. Both values are put between single quotes as they are, so neither may
    // contain one.
    givenRows(QStringLiteral("UPDATE mapjurnalmanual SET kdperkiraan = '%1', namaperkiraan = '%2' WHERE id = 2;")
                  .arg(code, name));
    const QStringList lines = printedLines("cetak-jurnal=1" + RevenueJournalsPeriod + "&d=18&r=&p=Dewi+Lestari&view=false");
    // Stops here when nothing was printed, as the heading check below needs a document in the
    // folder.
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();

    // Works on the folder rather than on the lines, which is possible because printedLines clears
    // it before a request and not after.
    expectHeadingWhole(printerFolder(RevenueJournalsPrintKey), QStringLiteral("Perkiraan :"), code, name);
}

// A detail line holds product, room, account, price, quantity and amount. Without a price, the
// outpatient journal leaves the price blank and prints 0,00 as amount (s02 ends in "2 0,00"),
// while the inpatient one leaves both blank (s08 ends in "1").
TEST_F(RevenueJournals, TheDetailListsTheServicesUnderTheirPatients)
{
    const struct {
        QByteArray query;
        QStringList lines;
        // Also guards against surplus services, which the line checks alone would let through:
        // outpatient 150.000 + 0 + 35.000 + 90.000 = 275.000, inpatient 180.000 + 30.000 =
        // 210.000.
        QString total;
        QString title;
    } cases[] = {
        // The outpatient detail books type 97 under the inpatient code and shows the visit room.
        {"cetak-jurnal-detail=1" + RevenueJournalsPeriod + "&d=18&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RJ001/0001 ANDI"),
          QStringLiteral("11 Konsultasi Spesialis Poli Penyakit Dalam 4101 Konsultasi Poli Dalam 150.000,00 1 150.000,00"),
          QStringLiteral("12 Nebulizer Poli Penyakit Dalam 4200 Tindakan Umum 2 0,00"),
          QStringLiteral("13 Konseling Obat Poli Penyakit Dalam 41120040121001 ") + Pharmacy
              + QStringLiteral(" 40.000,00 1 35.000,00"),
          QStringLiteral("RJ002/0002 BUDI"),
          QStringLiteral("11 Konsultasi Spesialis Poli Rehabilitasi Medik 4100 Konsultasi Umum 100.000,00 1 90.000,00")},
         QStringLiteral("275.000,00"), QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT JALAN")},
        // The inpatient detail shows the pharmacy as the room of type 97.
        {"cetak-jurnal-detail=1" + RevenueJournalsPeriod + "&d=16&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RI003/0003 CITRA"),
          QStringLiteral("12 Nebulizer Ruang Melati 4201 Tindakan Melati A 80.000,00 3 180.000,00"),
          QStringLiteral("12 Nebulizer Ruang Melati 4201 Tindakan Melati A 1"),
          QStringLiteral("13 Konseling Obat Farmasi 41120040121001 ") + Pharmacy
              + QStringLiteral(" 30.000,00 1 30.000,00")},
         QStringLiteral("210.000,00"), QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP")},
        // The administration-fee detail shows the room that charged the fee.
        {"cetak-jurnal-administrasi-detail=1" + RevenueJournalsPeriod + "&d=16&r=&p=Dewi+Lestari&view=false",
         {QStringLiteral("RI003/0003 CITRA"),
          QStringLiteral("10011571 Administrasi Rawat Inap Poli Anak 4301 Administrasi Melati 25.000,00 1 20.000,00"),
          QStringLiteral("10011571 Administrasi Rawat Inap Ruang Melati 4301 Administrasi Melati 50.000,00 1 50.000,00"),
          QStringLiteral("10011571 Administrasi Rawat Inap Ruang Melati 4301 Administrasi Melati 1")},
         QStringLiteral("70.000,00"), QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QStringList lines = printedLines(c.query);
        // Looks for each line anywhere on the page, so neither the order nor the grouping under a
        // patient is checked here.
        for (const QString &line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.contains(c.title)) << lines.join(u'\n').toStdString();
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Tanggal : 08-03-2024")}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Dicetak oleh : Dewi Lestari")}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {QStringLiteral("Total Pendapatan"), c.total}).isEmpty());
    }
}

// Calls request directly, because printedLines would report a failure when no document is printed.
TEST_F(RevenueJournals, AnOutpatientDepartmentThatIsNoNumberGivesTheBoxAndNoPage)
{
    // The output may already hold this mark, so the test compares the growth in its count, not the
    // count itself.
    const qsizetype boxes = program.output().count(QStringLiteral("] 13 "));
    // The loop variable is a QByteArray so that the query can be joined with plus, which two plain
    // C strings don't allow.
    for (const QByteArray key : {"cetak-jurnal", "cetak-jurnal-detail"}) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(request("/printvb/akuntansi?" + key + "=1" + RevenueJournalsPeriod + "&d=rawat&r=&p=Dewi&view=false"),
                  QByteArray(R"({"Status":"Cetak Jurnal"})"));
    }
    // One box for each of the two keys.
    EXPECT_EQ(program.output().count(QStringLiteral("] 13 ")), boxes + 2) << program.output().toStdString();
    EXPECT_TRUE(printedTexts(RevenueJournalsPrintKey).isEmpty());

    // Any view value but exactly "false" previews.
    EXPECT_EQ(request("/printvb/akuntansi?cetak-jurnal=1" + RevenueJournalsPeriod + "&d=&r=&p=Dewi&view=False"),
              QByteArray(R"({"Status":"Cetak Jurnal"})"));
    // A preview leaves nothing in the printer folder, so it is still empty after this third
    // request.
    EXPECT_TRUE(printedTexts(RevenueJournalsPrintKey).isEmpty());
    EXPECT_EQ(previewTexts().size(), 1) << program.output().toStdString();
}

// A bill counts as cancelled when its statusenabled is false. The change touches two services and
// leaves the others as the shared rows have them.
TEST_F(RevenueJournals, AServiceOfACancelledBillIsJournalledNowhere)
{
    // ANDI's consultation and CITRA's first administration fee were billed on bills since
    // cancelled; CITRA's second fee on one that stands.
    givenRows(QStringLiteral(
        "INSERT INTO strukpelayanan_t (norec, noregistrasifk, tglstruk, statusenabled) VALUES"
        " ('bx1', 'pd1', '2024-03-08 09:00', false), ('bx3', 'pd3', '2024-03-08 12:00', false),"
        " ('b3', 'pd3', '2024-03-08 12:30', true);"
        "UPDATE pelayananpasien_t SET strukfk = 'bx1' WHERE norec = 's01';"
        "UPDATE pelayananpasien_t SET strukfk = 'bx3' WHERE norec = 's09';"
        "UPDATE pelayananpasien_t SET strukfk = 'b3' WHERE norec = 's10';"));
    const struct {
        QByteArray query;
        QString cancelled;
        // The two cases differ: the recap's line is s05, which is on no bill at all, and the fee
        // line is s10, on the bill that stands. So both unbilled services and those on a valid
        // bill must stay in the journal.
        QString standing;
    } cases[] = {
        {"cetak-jurnal=1" + RevenueJournalsPeriod + "&d=&r=&p=Dewi+Lestari&view=false",
         QStringLiteral("RJ001 Poli Penyakit Dalam 4101 Konsultasi Poli Dalam Pendapatan R.Jalan 150.000,00"),
         QStringLiteral("RJ002 Poli Rehabilitasi Medik 4100 Konsultasi Umum Pendapatan R.Jalan 90.000,00")},
        {"cetak-jurnal-administrasi=1" + RevenueJournalsPeriod + "&d=16&r=&p=Dewi+Lestari&view=false",
         QStringLiteral("RI003 Ruang Melati 4301 Administrasi Melati Pendapatan R.Inap 50.000,00"),
         QStringLiteral("RI003 Ruang Melati 4301 Administrasi Melati Pendapatan R.Inap 20.000,00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QStringList lines = journalLines(printedLines(c.query));
        EXPECT_FALSE(lines.contains(c.cancelled)) << lines.join(u'\n').toStdString();
        // Gives the check above its meaning, since an empty page would also lack the cancelled
        // line.
        EXPECT_TRUE(lines.contains(c.standing)) << lines.join(u'\n').toStdString();
    }
}
