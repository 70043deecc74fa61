// The pharmacy's daily and period sales recaps, asked for over HTTP as the pharmacy pages
// do and read back from the printed PDF row by row.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {

// One day, 1 March 2024, with a prescription at its first and one at its last second, a
// prescription without lines, and over-the-counter sales that each rule keeps or drops.
const char *const PharmacySalesRecapsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES
  (11, 'dr. Ratna'), (12, 'dr. Hendra'), (21, 'Dewi Kasir'), (31, 'Apt. Sari'), (32, 'Apt. Budi');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'kasir1', 21);
INSERT INTO jeniskelamin_m (id, jeniskelamin) VALUES (1, 'Laki-laki'), (2, 'Perempuan');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk) VALUES
  (1, 'RM-001', 'ahmad fauzi', 1), (2, 'RM-002', 'Siti Aminah', 2), (3, 'RM-003', 'tanpa alamat', 1),
  (4, 'RM-004', 'tanpa jk', NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Merdeka 1'), (2, 2, 'Jl. Sudirman 2'), (4, 4, 'Jl. Baru 4');
INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Poli Dalam'), (41, 'Depo RJ'), (42, 'Depo IGD');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO strukbuktipenerimaan_t (norec, objectpegawaipenerimafk) VALUES ('sbm1', 1), ('sbm2', 1);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk, nosbmlastfk) VALUES
  ('pd1', 'REG-001', 1, 1, 'sbm1'), ('pd2', 'REG-002', 2, 2, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'pd1', 31), ('apd2', 'pd2', 31);
INSERT INTO strukresep_t (norec, tglresep, noresep, penulisresepfk, ruanganfk) VALUES
  ('sr1', '2024-03-01 00:00:00', 'RS-0001', 11, 41),
  ('sr2', '2024-03-01 23:59:59', 'RS-0002', 12, 42),
  ('sr3', '2024-03-01 09:00:00', 'RS-0003', 11, 41),
  ('sr4', '2024-02-29 23:59:59', 'RS-0004', 11, 41),
  ('sr5', '2024-03-02 00:00:00', 'RS-0005', 11, 41);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, jumlah, hargajual, hargadiscount, jasa, strukresepfk, rke) VALUES
  ('pp1', 'apd1', 2, 15000, 1000, 500, 'sr1', '1'),
  ('pp2', 'apd1', 1, 20000.50, NULL, NULL, 'sr1', '2'),
  ('pp3', 'apd2', 3, 10000, NULL, NULL, 'sr2', '1'),
  ('pp4', 'apd1', 1, 99000, NULL, NULL, 'sr4', '1'),
  ('pp5', 'apd1', 1, 99000, NULL, NULL, 'sr5', '1');
INSERT INTO strukpelayanan_t (norec, nostruk, namapasien_klien, tglstruk, nostruk_intern, objectpegawaipenanggungjawabfk,
                              nosbmlastfk, objectruanganfk, objectkelompoktransaksifk, namatempattujuan) VALUES
  ('sp1', 'OB-0001', 'budi jalan', '2024-03-01 10:00', '-', 31, 'sbm2', 41, 2, 'Jl. Pasar 9'),
  ('sp2', 'OB-0002', 'ahmad fauzi', '2024-03-01 11:00', 'RM-001', 32, NULL, 42, 2, NULL),
  ('sp3', 'OB-0003', 'tanpa alamat', '2024-03-01 12:00', 'RM-003', 31, NULL, 41, 2, NULL),
  ('sp4', 'OB-0004', 'tanpa jk', '2024-03-01 12:30', 'RM-004', 31, NULL, 41, 2, NULL),
  ('sp5', 'OB-0005', 'pasien hilang', '2024-03-01 13:00', 'RM-999', 31, NULL, 41, 2, NULL),
  ('sp6', 'OB-0006', 'tanpa baris', '2024-03-01 13:30', '-', 31, NULL, 41, 2, NULL),
  ('sp7', 'OB-0007', 'grup lain', '2024-03-01 14:00', '-', 31, NULL, 41, 5, NULL),
  ('sp8', 'RJ-0008', 'bukan ob', '2024-03-01 14:30', '-', 31, NULL, 41, 2, NULL),
  ('sp9', 'OB-0009', 'tanpa intern', '2024-03-01 15:00', NULL, 31, NULL, 41, 2, NULL),
  ('sp10', 'OB-0010', 'kemarin', '2024-02-29 23:59:59', '-', 31, NULL, 41, 2, NULL);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, qtyproduk, hargasatuan, hargadiscount, hargatambahan, resepke) VALUES
  ('spd1', 'sp1', 2, 5000, 500, 1000, 1), ('spd2', 'sp2', 1, 12000, NULL, NULL, 1), ('spd3', 'sp3', 1, 1000, NULL, NULL, 1),
  ('spd4', 'sp4', 1, 2000, NULL, NULL, 1), ('spd5', 'sp5', 1, 3000, NULL, NULL, 1), ('spd7', 'sp7', 1, 4000, NULL, NULL, 2),
  ('spd8', 'sp8', 1, 77000, NULL, NULL, 1), ('spd9', 'sp9', 1, 77000, NULL, NULL, 1), ('spd10', 'sp10', 1, 77000, NULL, NULL, 1);
)";

// The three recaps all answer with this, even when the values were unusable and nothing was
// printed.
const char *const Harian = R"({"Status":"Cetak Rekap Penjualan Harian Farmasi"})";
// One key serves the three recaps, which is why a single counter of printed documents is enough
// for the fixture class.
const QString PharmacySalesRecapsPrintKey = QStringLiteral("LaporanPenjualanHarianFarmasi");
// Starts with the printed-by name because it is placed right after the key and its "=". Both
// bounds are included: RS-0001 at 00:00:00 and RS-0002 at 23:59:59 are in, while RS-0004 and
// RS-0005, one second outside on either side, are not.
const QString Day = QStringLiteral("Dewi+Lestari&a=2024-03-01+00:00:00&b=2024-03-01+23:59:59");

// The rows of each recap with every filter empty, as printed: date, number, line group,
// patient, sex, patient group, visit room, employee, then quantity, subtotal, discount total,
// fee, tax, paid status and cashier; after "/" the registration printed under the number,
// after "|" the pharmacy room of the heading the row prints under.
const QStringList Prescriptions = {
    "01/03/2024 RS-0001 1 AHMAD FAUZI l Umum Poli Dalam dr. Ratna 2 30.000,00 2.000,00 500,00 0,00 p Dewi Kasir "
    "/ REG-001 | Depo RJ",
    "01/03/2024 RS-0001 2 AHMAD FAUZI l Umum Poli Dalam dr. Ratna 1 20.000,50 0,00 0,00 p Dewi Kasir / REG-001 | Depo RJ",
    "01/03/2024 RS-0003 - dr. Ratna 0,00 0,00 n | Depo RJ",
    "01/03/2024 RS-0002 1 SITI AMINAH p BPJS Poli Dalam dr. Hendra 3 30.000,00 0,00 0,00 n / REG-002 | Depo IGD",
};
// Two of the ten sales survive. OB-0003 lacks an address, OB-0004 a sex, OB-0005 its patient and
// OB-0006 its lines; OB-0007 is of another transaction group, RJ-0008 isn't an OB number, OB-0009
// has no nostruk_intern, and OB-0010 is a second too early. The paid status is in capitals here,
// unlike in the other recaps.
const QStringList OverTheCounter = {
    "01/03/2024 OB-0001 1 BUDI JALAN - umum/sendiri - Apt. Sari 2 10.000,00 1.000,00 1.000,00 0,00 P Dewi "
    "Kasir / - | Depo RJ",
    "01/03/2024 OB-0002 1 AHMAD FAUZI - umum/sendiri - Apt. Budi 1 12.000,00 0,00 0,00 N / - | Depo IGD",
};
// This recap keeps OB-0003 to OB-0007, which the one above drops, and prints the sex of OB-0002
// where the other has a dash. Rows run by time across the pharmacy rooms, so RS-0002 of 23:59:59
// comes last. Prescriptions must be defined earlier in the file, since its elements are copied
// here during initialization.
const QStringList Together = {
    Prescriptions[0],
    Prescriptions[1],
    Prescriptions[2],
    "01/03/2024 OB-0001 1 BUDI JALAN - umum/sendiri - Apt. Sari 2 10.000,00 1.000,00 1.000,00 0,00 p Dewi "
    "Kasir / - | Depo RJ",
    "01/03/2024 OB-0002 1 AHMAD FAUZI l umum/sendiri - Apt. Budi 1 12.000,00 0,00 0,00 n / - | Depo IGD",
    "01/03/2024 OB-0003 1 TANPA ALAMAT l umum/sendiri - Apt. Sari 1 1.000,00 0,00 0,00 n / - | Depo RJ",
    "01/03/2024 OB-0004 1 TANPA JK - umum/sendiri - Apt. Sari 1 2.000,00 0,00 0,00 n / - | Depo RJ",
    "01/03/2024 OB-0005 1 PASIEN HILANG - umum/sendiri - Apt. Sari 1 3.000,00 0,00 0,00 n / - | Depo RJ",
    "01/03/2024 OB-0006 TANPA BARIS - umum/sendiri - Apt. Sari 0,00 0,00 n / - | Depo RJ",
    "01/03/2024 OB-0007 2 GRUP LAIN - umum/sendiri - Apt. Sari 1 4.000,00 0,00 0,00 n / - | Depo RJ",
    Prescriptions[3],
};

// Ties a request key to what a full day of it must print, so that one test body can run over the
// three recaps.
struct Recap {
    const char *key;
    QString title;
    // The complete list in printed order. Filter tests cut their expectation out of it with rowsOf
    // instead of repeating the rows.
    QStringList rows;
    QString total;
};

// The quantity is 2 + 1 + 3. The amount is 30.000 + 20.000,50 + 30.000, before discount. The
// discount is per piece, 2 x 1.000, while the fee of 500 counts once for its line.
const Recap PharmacySalesRecapsDaily{"cetak-RekapPenjualanHarian", QStringLiteral("LAPORAN PENJUALAN FARMASI"), Prescriptions,
                  QStringLiteral("TOTAL 6 80.000,50 2.000,00 500,00")};
// 2 x 5.000 + 12.000 is 22.000 and the discount 2 x 500. The fee of 1.000 isn't multiplied by the
// quantity.
const Recap DailyOverTheCounter{"cetak-RekapPenjualanHarianBebas", QStringLiteral("LAPORAN PENJUALAN OBAT BEBAS"),
                                OverTheCounter, QStringLiteral("TOTAL 3 22.000,00 1.000,00 1.000,00")};
// The two recaps above add up to 9 pieces and 102.000,50. OB-0003, OB-0004, OB-0005 and OB-0007
// bring one piece each and 1.000 + 2.000 + 3.000 + 4.000 more; OB-0006 has no lines and adds
// nothing.
const Recap PharmacySalesRecapsPeriod{"cetak-RekapPenjualanFarmasi", QStringLiteral("LAPORAN PENJUALAN FARMASI"), Together,
                   QStringLiteral("TOTAL 13 112.000,50 3.000,00 1.500,00")};

// What one document printed: its rows (the lines that begin with a date, blanks made one,
// then after "/" the registration under the number, and the pharmacy room of the heading
// above it after "|") and the rest of its lines.
struct Printed {
    QStringList rows;
    // Takes the title, period, totals and room headings, each with its blanks reduced to one, so a
    // test can look for a whole line.
    QStringList lines;
};

// Walks through the text from top to bottom and remembers the latest room heading. A dated line
// opens a row, a line that begins with a time completes the row before it, and the others are kept
// as plain lines.
Printed readBack(const QString &text)
{
    // Requires the day first and a blank after the year, so the period line with its 2024-03-01
    // isn't taken for a row.
    static const QRegularExpression dated(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "));
    static const QRegularExpression timed(QStringLiteral("^\\d\\d:\\d\\d ?"));
    // The room is captured lazily because the continuation mark is optional: a greedy group would
    // swallow it. "Depo : Depo RJ (lanjutan)" gives "Depo RJ", so rows after a page break carry
    // the same room as those before it.
    static const QRegularExpression heading(QStringLiteral("^Depo : (.*?)(?: \\(lanjutan\\))?$"));
    Printed printed;
    // Lives outside the loop because a heading holds for the rows below it until the next heading
    // comes.
    QString pharmacyRoom;
    for (const QString &line : text.split(u'\n')) {
        const QString one = line.simplified();
        if (one.isEmpty())
            continue;
        // There is no continue here: the heading matches neither of the patterns tested next, so
        // it also ends up among the plain lines.
        if (const QRegularExpressionMatch match = heading.match(one); match.hasMatch())
            pharmacyRoom = match.captured(1);
        // The date's time wraps under it, beside the registration under the number.
        if (dated.match(one).hasMatch()) {
            // The room is added at once, while it is still the current one. The registration,
            // which comes on a later line, has to be put in before it.
            printed.rows << one + QStringLiteral(" | ") + pharmacyRoom;
        } else if (const QRegularExpressionMatch time = timed.match(one); time.hasMatch() && !printed.rows.isEmpty()) {
            // What follows the time is the registration. RS-0003 has none, so its row stays
            // without a "/" part.
            if (const QString registration = one.mid(time.capturedLength()); !registration.isEmpty()) {
                QString &row = printed.rows.last();
                // Inserts before the last " | ", which is the separator added above: "... Dewi
                // Kasir | Depo RJ" becomes "... Dewi Kasir / REG-001 | Depo RJ".
                row.insert(row.lastIndexOf(QStringLiteral(" | ")), QStringLiteral(" / ") + registration);
            }
        } else {
            printed.lines << one;
        }
    }
    return printed;
}

// Only the rows whose number is among those given, in their order.
QStringList rowsOf(const QStringList &rows, const QStringList &numbers)
{
    QStringList kept;
    for (const QString &row : rows) {
        // A row begins with its date, so the field at index 1 is the number. A prescription with
        // two lines keeps both its rows.
        if (numbers.contains(row.section(u' ', 1, 1)))
            kept << row;
    }
    return kept;
}

// Prints several documents in one test without emptying the folder, and tells the new one from the
// earlier ones by counting.
class PharmacySalesRecaps : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(PharmacySalesRecapsFixture));
        usePrinterFolder(PharmacySalesRecapsPrintKey);
        // The recaps shouldn't print under this key; the folder is there so that a test can show
        // it stays empty.
        usePrinterFolder(QStringLiteral("LaporanPenerimaan"));
        DocumentTest::SetUp();
    }

    // The answer to a request for one recap with these values after the key's own.
    std::string ask(const Recap &recap, const QString &values)
    {
        // Returned as a std::string so that comparing it with Harian compares the text and not two
        // pointers.
        return request("/printvb/farmasi?" + QByteArray(recap.key) + '=' + values.toUtf8()).toStdString();
    }

    // The one document a request printed, or nothing when it printed none.
    std::optional<Printed> print(const Recap &recap, const QString &values)
    {
        // The answer is checked before anything else, since it is due even when no document comes
        // out.
        EXPECT_EQ(ask(recap, values), Harian);
        const QStringList printed = printedTexts(PharmacySalesRecapsPrintKey);
        // An unchanged count means the request printed nothing. That isn't a failure here, because
        // several tests expect exactly this; the caller decides.
        if (printed.size() == printedBefore_)
            return std::nullopt;
        EXPECT_EQ(printed.size(), printedBefore_ + 1);
        // Moves the mark up to the present count. Without it the next call would take this
        // document for its own.
        printedBefore_ = printed.size();
        return readBack(printed.last());
    }

    // Every filter empty, printing.
    Printed printDay(const Recap &recap)
    {
        // If nothing was printed, an empty Printed takes its place, so the caller's comparisons
        // fail with a message instead of reading an optional without a value.
        return print(recap, Day + QStringLiteral("&r=&k=&p=&view=false")).value_or(Printed{});
    }

private:
    // The number of documents already accounted for. It starts at zero for each test, as
    // GoogleTest creates a new fixture object for each.
    qsizetype printedBefore_ = 0;
};

} // namespace

TEST_F(PharmacySalesRecaps, PrintEachRowTheirRulesKeepWithTheirTitlesAndTotals)
{
    for (const Recap *recap : {&PharmacySalesRecapsDaily, &DailyOverTheCounter, &PharmacySalesRecapsPeriod}) {
        SCOPED_TRACE(recap->key);
        const Printed printed = printDay(*recap);
        // The comparison of whole lists catches a missing row, an extra one and a changed order
        // alike.
        EXPECT_EQ(printed.rows, recap->rows) << printed.rows.join(u'\n').toStdString();
        EXPECT_TRUE(printed.lines.contains(recap->title)) << printed.lines.join(u'\n').toStdString();
        EXPECT_TRUE(printed.lines.contains(recap->total)) << printed.lines.join(u'\n').toStdString();
        // The printed-by name and the period as the request sent them.
        EXPECT_TRUE(printed.lines.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-01 23:59:59")));
        // The line goes on with the time of printing, which differs from run to run, so just its
        // beginning is compared. value(0) yields an empty string if no such line exists.
        EXPECT_TRUE(printed.lines.filter(QStringLiteral("Dicetak oleh :")).value(0).startsWith(
            QStringLiteral("Dicetak oleh : Dewi Lestari Tanggal cetak")));
    }
}

// The expected rows and totals are those of the plain fixture. RS-0006 must vanish altogether: if
// just its line were dropped, it would still print as an empty row, the way RS-0003 does.
TEST_F(PharmacySalesRecaps, LeaveOutACancelledSaleAndAPrescriptionOnACancelledBill)
{
    givenRows(QStringLiteral(
        "INSERT INTO strukpelayanan_t (norec, nostruk, namapasien_klien, tglstruk, nostruk_intern,"
        " objectpegawaipenanggungjawabfk, objectruanganfk, objectkelompoktransaksifk, statusenabled) VALUES"
        " ('sp11', 'OB-0011', 'batal', '2024-03-01 16:00', '-', 31, 41, 2, false),"
        " ('sp12', 'SP-0012', NULL, '2024-03-01 16:30', NULL, NULL, 41, NULL, false);"
        "INSERT INTO strukpelayanandetail_t (norec, nostrukfk, qtyproduk, hargasatuan, resepke) VALUES"
        " ('spd11', 'sp11', 1, 7777, 1);"
        "INSERT INTO strukresep_t (norec, tglresep, noresep, penulisresepfk, ruanganfk) VALUES"
        " ('sr6', '2024-03-01 16:30:00', 'RS-0006', 11, 41);"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, jumlah, hargajual, strukresepfk, rke, strukfk) VALUES"
        " ('pp6', 'apd1', 1, 3333.33, 'sr6', '1', 'sp12');"));
    for (const Recap *recap : {&PharmacySalesRecapsDaily, &DailyOverTheCounter, &PharmacySalesRecapsPeriod}) {
        SCOPED_TRACE(recap->key);
        const Printed printed = printDay(*recap);
        EXPECT_EQ(printed.rows, recap->rows) << printed.rows.join(u'\n').toStdString();
        // The amounts 7.777 and 3.333,33 occur nowhere else in the fixture, so either of them
        // would visibly change the total.
        EXPECT_TRUE(printed.lines.contains(recap->total)) << printed.lines.join(u'\n').toStdString();
    }
}

// A filter sent empty must not narrow anything, and several with values must all hold at once.
TEST_F(PharmacySalesRecaps, NarrowToEachFilterOnlyWhenItHasAValue)
{
    // RS-0003 shows how the filters differ: it has no lines and so no patient group, which drops
    // it for k=1, yet its prescriber keeps it for p=11.
    const struct {
        const Recap &recap;
        const char *filters;
        QStringList numbers;
    } cases[] = {
        {PharmacySalesRecapsDaily, "r=42&k=&p=", {"RS-0002"}},
        {PharmacySalesRecapsDaily, "r=&k=1&p=", {"RS-0001"}},
        {PharmacySalesRecapsDaily, "r=&k=&p=11", {"RS-0001", "RS-0003"}},
        {PharmacySalesRecapsDaily, "r=41&k=1&p=11", {"RS-0001"}},
        // The patient group plays no part in the over-the-counter recap.
        {DailyOverTheCounter, "r=&k=2&p=", {"OB-0001", "OB-0002"}},
        {DailyOverTheCounter, "r=42&k=&p=", {"OB-0002"}},
        {DailyOverTheCounter, "r=&k=&p=31", {"OB-0001"}},
        // The patient group narrows the prescriptions only; the employee is the
        // prescriber of a prescription and the one responsible for a sale.
        {PharmacySalesRecapsPeriod, "r=&k=2&p=",
         {"OB-0001", "OB-0002", "OB-0003", "OB-0004", "OB-0005", "OB-0006", "OB-0007", "RS-0002"}},
        {PharmacySalesRecapsPeriod, "r=42&k=&p=", {"OB-0002", "RS-0002"}},
        {PharmacySalesRecapsPeriod, "r=&k=&p=32", {"OB-0002"}},
        {PharmacySalesRecapsPeriod, "r=&k=&p=12", {"RS-0002"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.recap.key) + " " + c.filters);
        const std::optional<Printed> printed =
            print(c.recap, Day + u'&' + QString::fromLatin1(c.filters) + QStringLiteral("&view=false"));
        // ASSERT ends the test here if nothing was printed, before the optional is read below.
        ASSERT_TRUE(printed);
        // The expectation comes from the full list, so a filter may remove rows but must not alter
        // or reorder those that remain.
        EXPECT_EQ(printed->rows, rowsOf(c.recap.rows, c.numbers)) << printed->rows.join(u'\n').toStdString();
    }
}

TEST_F(PharmacySalesRecaps, ComparePeriodBoundsExactlyAsSent)
{
    // A bare date is its midnight: the period is not widened to whole days.
    const std::optional<Printed> printed =
        print(PharmacySalesRecapsDaily, QStringLiteral("Dewi&a=2024-03-01&b=2024-03-01&r=&k=&p=&view=false"));
    ASSERT_TRUE(printed);
    // Both bounds are midnight, so the period is a single instant. RS-0001 at 00:00:00 lies on it,
    // while RS-0003 at 09:00 the same day doesn't.
    EXPECT_EQ(printed->rows, rowsOf(Prescriptions, {QStringLiteral("RS-0001")}));
    EXPECT_TRUE(printed->lines.contains(QStringLiteral("Periode : 2024-03-01 s/d 2024-03-01")));
}

// A bad value neither prints nor changes the answer, so the failure can be seen only in the
// program's output.
TEST_F(PharmacySalesRecaps, AValueThatIsNoNumberOrDatePrintsNothingAndIsStillAnswered)
{
    // A number followed by more text, quoted text, a lone space (sent as "+") and a word in place
    // of a date. The space shows that a blank isn't treated like an empty filter, which would
    // print.
    const char *const values[] = {
        "Dewi&a=2024-03-01&b=2024-03-01+23:59:59&r=41+OR+1=1&k=&p=&view=false",
        "Dewi&a=2024-03-01&b=2024-03-01+23:59:59&r=&k=&p=31'+OR+'1'='1&view=false",
        "Dewi&a=2024-03-01&b=2024-03-01+23:59:59&r=&k=&p=+&view=false",
        "Dewi&a=kemarin&b=2024-03-01+23:59:59&r=&k=&p=&view=false",
    };
    for (const Recap *recap : {&PharmacySalesRecapsDaily, &DailyOverTheCounter, &PharmacySalesRecapsPeriod}) {
        for (const char *value : values) {
            SCOPED_TRACE(std::string(recap->key) + " " + value);
            // print() has also checked the answer by the time it returns nothing.
            EXPECT_FALSE(print(*recap, QString::fromLatin1(value)));
        }
    }
    const QString failure = QStringLiteral("frmCRPenjualanFarmasi.CetakPenjualanFarmasi");
    // Looks at the output again and again until the text appears or the time runs out. One
    // occurrence is enough; the failures aren't counted per value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().contains(failure); }, Patience::UntilHungMs))
        << program.output().toStdString();
}

// The comparison is case-sensitive: "False" with a capital previews, just as an empty value and
// "true" do.
TEST_F(PharmacySalesRecaps, PrintOnTheirPrintKeyOnlyForFalseAndPreviewOtherwise)
{
    for (const char *view : {"False", "", "true"}) {
        SCOPED_TRACE(view);
        for (const Recap *recap : {&PharmacySalesRecapsDaily, &DailyOverTheCounter, &PharmacySalesRecapsPeriod})
            EXPECT_FALSE(print(*recap, Day + QStringLiteral("&r=&k=&p=&view=") + QString::fromLatin1(view)));
    }
    const QStringList previews = previewTexts();
    // Three view values for three recaps make nine previews, which here pile up over the whole
    // test. ASSERT guards last() below.
    ASSERT_EQ(previews.size(), 9);
    // The period recap comes last in the inner loop, so the last preview must hold its rows, the
    // same ones as when printed.
    EXPECT_EQ(readBack(previews.last()).rows, Together);
    EXPECT_TRUE(printedTexts(QStringLiteral("LaporanPenerimaan")).isEmpty());
}

// Patient 1 is behind RS-0001 and, through nostruk_intern RM-001, behind OB-0002. A plain join to
// the addresses would print these rows twice and raise the totals.
TEST_F(PharmacySalesRecaps, APatientOfTwoAddressesCountsEachSaleLineOnce)
{
    givenRows(QStringLiteral("INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (5, 1, 'Jl. Melati 5');"));
    for (const Recap *recap : {&PharmacySalesRecapsDaily, &DailyOverTheCounter, &PharmacySalesRecapsPeriod}) {
        SCOPED_TRACE(recap->key);
        const Printed printed = printDay(*recap);
        EXPECT_EQ(printed.rows, recap->rows) << printed.rows.join(u'\n').toStdString();
        EXPECT_TRUE(printed.lines.contains(recap->total)) << printed.lines.join(u'\n').toStdString();
    }
}
