// The cashier's lists of inpatient registrations (deposits of discharged patients, patients
// still in care), asked for over HTTP and read back from the printed PDF line by line.
#include "tests/support/DocumentTest.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Inpatient rooms 35 and 40, an outpatient room 31; registrations discharged, in care,
// billed, outside the period, outside the inpatient departments, without lines.
const char *const InpatientListsFixture = R"(
INSERT INTO departemen_m VALUES (16, 'Instalasi Rawat Inap'), (35, 'Instalasi Rawat Intensif'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (35, 'Ruang Melati', 16), (40, 'Ruang ICU', 35), (31, 'Poli Dalam', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO rekanan_m VALUES (7, 'BPJS Kesehatan');
INSERT INTO produk_m (id, namaproduk) VALUES (402611, 'Deposit'), (501, 'Visite Dokter');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES
  (1, 'RM-0001', 'Ahmad Fauzi'), (2, 'RM-0002', 'Siti Aminah'), (3, 'RM-0003', 'Budi'), (4, 'RM-0004', 'Dewi'),
  (5, 'RM-0005', 'Eko'), (6, 'RM-0006', 'Fajar'), (7, 'RM-0007', 'Gita'), (8, 'RM-0008', 'Hana'),
  (9, 'RM-0009', 'Indra'), (10, 'RM-0010', 'Joko'), (11, 'RM-0011', 'Kiki'), (12, 'RM-0012', 'Lina'),
  (13, 'RM-0013', 'Maya'), (14, 'RM-0014', 'Nina');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, tglpulang, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk, objectrekananfk, nostruklastfk) VALUES
  ('r1', '2403010001', 1, '2024-03-01 08:00', '2024-04-10 10:00', 35, 1, 1, NULL, 'sp1'),
  ('r2', '2403050002', 2, '2024-03-05 09:00', '2024-03-09 10:00', 40, 2, NULL, 7, 'sp2'),
  ('r3', '2403060003', 3, '2024-03-06 09:00', '2024-03-07 10:00', 31, 1, NULL, NULL, NULL),
  ('r4', '2403070004', 4, '2024-03-07 09:00', '2024-03-08 10:00', 35, 1, NULL, NULL, NULL),
  ('r5', '2402280005', 5, '2024-02-28 09:00', '2024-03-02 10:00', 35, 1, NULL, NULL, NULL),
  ('r6', '2403100006', 6, '2024-03-10 09:00', NULL, 35, 1, 1, NULL, NULL),
  ('r7', '2403110007', 7, '2024-03-11 09:00', NULL, 40, 2, NULL, 7, NULL),
  ('r8', '2403120008', 8, '2024-03-12 09:00', NULL, 35, 1, NULL, NULL, NULL),
  ('r9', '2403130009', 9, '2024-03-13 09:00', NULL, 35, 1, NULL, NULL, NULL),
  ('r10', '2403140010', 10, '2024-03-14 09:00', NULL, 35, 1, NULL, NULL, NULL),
  ('r11', '2403150011', 11, '2024-03-15 09:00', NULL, 35, 1, NULL, NULL, 'sp11'),
  ('r12', '2403160012', 12, '2024-03-16 09:00', NULL, 35, 1, NULL, NULL, NULL),
  ('r13', '2403170013', 13, '2024-03-17 09:00', NULL, 31, 1, NULL, NULL, NULL),
  ('r14', '2403180014', 14, '2024-03-18 09:00', '2024-03-19 09:00', 35, 1, NULL, NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
  SELECT 'a' || norec, norec, objectruanganlastfk FROM pasiendaftar_t;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, hargadiscount, jasa) VALUES
  ('l1', 'ar1', 402611, 1, 1000000, NULL, NULL), ('l2', 'ar1', 402611, 2, 250000.50, NULL, NULL),
  ('l3', 'ar1', 501, 1, 200000, NULL, NULL),
  ('l4', 'ar2', 402611, 1, 300000, NULL, NULL),
  ('l5', 'ar3', 402611, 1, 50000, NULL, NULL),
  ('l6', 'ar4', 501, 1, 80000, NULL, NULL),
  ('l7', 'ar5', 402611, 1, 90000, NULL, NULL),
  ('l8', 'ar6', 501, 1, 1000000.99, NULL, NULL),
  ('l9', 'ar7', 501, 1, 1000001, NULL, NULL),
  ('l10', 'ar8', 501, 1, 500000.99, NULL, NULL),
  ('l11', 'ar9', 501, 1, 500001, NULL, NULL),
  ('l12', 'ar10', 501, 2, 100000, 5000, 20000), ('l13', 'ar10', 402611, 1, 400000, NULL, NULL),
  ('l14', 'ar10', 402611, 2, 50000, NULL, NULL),
  ('l15', 'ar11', 501, 1, 70000, NULL, NULL),
  ('l16', 'ar13', 501, 1, 60000, NULL, NULL),
  ('l17', 'ar14', 501, 1, 65000, NULL, NULL);
)";

// The numbers by which listed() tells a registration's row from headings, totals and footers. A
// registration added by a test is invisible to listed() until its number stands here: the last two
// belong to the test of the cancelled bill, while 2403100015 of the rounding test is absent and
// has to be looked up in the lines themselves.
const QStringList InpatientListsRegistrations = [] {
    QStringList numbers;
    for (const char *n : {"2403010001", "2403050002", "2403060003", "2403070004", "2402280005", "2403100006",
                          "2403110007", "2403120008", "2403130009", "2403140010", "2403150011", "2403160012",
                          "2403170013", "2403180014", "2403190015", "2403190016"})
        numbers << QString::fromLatin1(n);
    return numbers;
}();

// Makes each run of whitespace one blank and trims the ends, so the expected rows do not depend on
// the column gaps of the PDF. An empty column leaves no trace: a row without a payer company reads
// "Umum Ruang Melati".
QString inpatientListsOneSpaced(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

class InpatientLists : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(InpatientListsFixture));
        // Both lists print under this one key, and print() counts and reads the PDFs under the
        // same key.
        usePrinterFolder(QStringLiteral("LaporanPenerimaan"));
        DocumentTest::SetUp();
    }

    // The list one request printed, line by line with blanks made one.
    QStringList print(const char *key, const QString &values, const char *answer)
    {
        // A test may print several times and earlier PDFs are not removed, so the count taken
        // before the request is also the index of the new PDF. With two PDFs there already, the
        // new one is at index 2 and the size must become 3.
        const qsizetype before = printedTexts(QStringLiteral("LaporanPenerimaan")).size();
        // The key is itself the first parameter, so values must begin with its bare value, the
        // start of the period, before "&b=" and the rest. The text goes into the URL unencoded, so
        // a blank has to be written as "+".
        EXPECT_EQ(request(QByteArray("/printvb/kasir?") + key + '=' + values.toUtf8()).toStdString(), answer);
        const QStringList printed = printedTexts(QStringLiteral("LaporanPenerimaan"));
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one. The function therefore goes on after a failure, and
        // value(before) then gives an empty text instead of reading past the end of the list.
        EXPECT_EQ(printed.size(), before + 1) << program.output().toStdString();
        QStringList lines;
        for (const QString &line : printed.value(before).split(u'\n'))
            lines << inpatientListsOneSpaced(line);
        return lines;
    }

    // The registrations the list shows, in the order it shows them, each with its line.
    static QStringList listed(const QStringList &lines)
    {
        // The outer loop runs over the printed lines, which keeps the order of the page rather
        // than that of the number list. A registration printed on two lines is returned twice, so
        // a comparison of the whole result also catches duplicates.
        QStringList rows;
        for (const QString &line : lines) {
            for (const QString &number : InpatientListsRegistrations) {
                if (line.contains(number))
                    rows << line;
            }
        }
        return rows;
    }

    // The first line that begins with start, or an empty string when there is none, so that a
    // missing total fails the comparison that follows instead of stopping the test.
    static QString line(const QStringList &lines, const QString &start)
    {
        for (const QString &l : lines) {
            if (l.startsWith(start))
                return l;
        }
        return QString();
    }
};

// The keys are the names of the first query parameter and choose the list; the answers below are
// the JSON texts expected for them.
const char *const DepositKey = "cetak-penerimaan-deposit-pasienpulang";
const char *const InCareKey = "cetak-lap-pasien-dalam-perawatan";
const char *const DepositAnswer = R"({"Status":"Cetak Laporan Penerimaan Deposit","by":"ul@norwik"})";
const char *const InCareAnswer = R"({"Status":"Cetak Laporan Pasien Dalam Perawatan","by":"ul@norwik"})";

// Whole days from a registration in the morning of that day to the start of today.
QString daysSince(int month, int day)
{
    // The last day is not complete at midnight. From 1 March 08:00 to the start of 11 March the
    // dates are 10 apart, but only 9 days and 16 hours have passed, so 9 is expected.
    return QString::number(QDate(2024, month, day).daysTo(QDate::currentDate()) - 1);
}

} // namespace

// Of the fourteen registrations two remain. The others are in an outpatient room, registered in
// February, not discharged, or without a deposit line. The first sum is 1.000.000 + 2 x 250.000,50
// = 1.500.001,00; the visit of 200.000 on the same registration is no deposit and stays out.
TEST_F(InpatientLists, ListsTheDepositsOfDischargedInpatientsOfThePeriod)
{
    const QStringList lines =
        print(DepositKey, QStringLiteral("2024-03-01&b=2024-03-31+23:59&c=&d=&e=&f=&g=&h=Kasir+Satu&i=false"), DepositAnswer);
    // Discharged after the period, still listed: the period is the registration's.
    EXPECT_EQ(listed(lines),
              (QStringList{QStringLiteral("01/03/2024 %1 2403010001 RM-0001 Ahmad Fauzi Kelas I Umum Ruang Melati "
                                          "1.500.001,00").arg(daysSince(3, 1)),
                           QStringLiteral("05/03/2024 %1 2403050002 RM-0002 Siti Aminah BPJS BPJS Kesehatan Ruang ICU "
                                          "300.000,00").arg(daysSince(3, 5))}));
    // The whole line is compared, so an extra amount column would fail as well: 1.500.001,00 +
    // 300.000,00.
    EXPECT_EQ(line(lines, QStringLiteral("TOTAL")).toStdString(), "TOTAL 1.800.001,00");
    // contains() on a list wants an equal line, not a part of one. The period is printed as it was
    // requested, with a time only where the request gave one.
    EXPECT_TRUE(lines.contains(QStringLiteral("Periode : 2024-03-01 s/d 2024-03-31 23:59"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(line(lines, QStringLiteral("Dicetak oleh")).startsWith(QStringLiteral("Dicetak oleh : Kasir Satu ")));
}

// An empty filter does not narrow the list, and filters given together must all hold: room 35 has
// only a group 1 deposit and group 2 only one in room 40, so that pair finds nothing. The record
// number and the name match on a part in either case, as "rm-0001" and "SITI" show.
TEST_F(InpatientLists, FiltersByRoomGroupAndContainedTexts)
{
    const struct {
        const char *filters;
        QStringList numbers;
    } cases[] = {
        {"c=40&d=&e=&f=&g=", {"2403050002"}},
        {"c=&d=1&e=&f=&g=", {"2403010001"}},
        {"c=35&d=2&e=&f=&g=", {}},
        {"c=&d=&e=0500&f=&g=", {"2403050002"}},
        {"c=&d=&e=&f=rm-0001&g=", {"2403010001"}},
        {"c=&d=&e=&f=&g=SITI", {"2403050002"}},
        {"c=&d=&e=&f=&g=a", {"2403010001", "2403050002"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filters);
        // print() expects a new PDF for each case, so the case without registrations must still
        // print a list, only one without rows.
        const QStringList rows =
            listed(print(DepositKey, QStringLiteral("2024-03-01&b=2024-03-31&") + QLatin1String(c.filters) +
                                         QStringLiteral("&h=Kasir&i=false"),
                         DepositAnswer));
        QStringList numbers;
        // The fields of a row are the date, the days and the registration number, so index 2 is
        // the number. This relies on the single blanks that print() leaves.
        for (const QString &row : rows)
            numbers << row.section(u' ', 2, 2);
        EXPECT_EQ(numbers, c.numbers);
    }
}

// The four amounts are the total, the discount, the deposits and the open balance. A 5 % fee comes
// on top of the services: 1.000.000,99 gives 1.050.001,04, and stamp duty makes it 1.053.001,04.
// For 2403140010 the services and their extra are 220.000, the fee is 5 % of the 210.000 left
// after discount, and 230.500 - 10.000 - 500.000 gives the negative balance.
TEST_F(InpatientLists, ListsPatientsInCareWithFeesStampDutyAndOpenBalance)
{
    const QStringList lines =
        print(InCareKey, QStringLiteral("2024-03-01&b=2024-03-31&c=&d=&e=&f=&g=&h=Kasir+Dua&i=false"), InCareAnswer);
    const QStringList rows = listed(lines);
    const struct {
        const char *number;
        const char *amounts;
    } expected[] = {
        // Stamp duty 3000 up to a total of 1000000.99, 6000 above.
        {"2403100006", "1.053.001,04 0,00 0,00 1.053.001,04"},
        {"2403110007", "1.056.001,05 0,00 0,00 1.056.001,05"},
        // None up to 500000.99, 3000 above.
        {"2403120008", "525.001,04 0,00 0,00 525.001,04"},
        {"2403130009", "528.001,05 0,00 0,00 528.001,05"},
        // Deposits of quantity 1 and 2, each taken off whole, a discount of 5.000 on each of two
        // services and fees; the balance goes negative.
        {"2403140010", "230.500,00 10.000,00 500.000,00 -279.500,00"},
    };
    // Must stop the test on a mismatch, since the loop below indexes rows by the position of the
    // expected entries. Registrations that are billed, discharged, without lines or in an
    // outpatient room would show up here as extra rows.
    ASSERT_EQ(rows.size(), std::size(expected)) << rows.join(u'\n').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].number);
        EXPECT_TRUE(rows[i].contains(QLatin1String(expected[i].number))) << rows[i].toStdString();
        // The amounts are the last columns, so comparing the end of the row checks them without
        // repeating the patient's data or the day count, which changes daily.
        EXPECT_TRUE(rows[i].endsWith(QLatin1String(expected[i].amounts))) << rows[i].toStdString();
    }
    EXPECT_EQ(line(lines, QStringLiteral("TOTAL")).toStdString(), "TOTAL 3.392.504,18 10.000,00 500.000,00 2.882.504,18");
    EXPECT_TRUE(lines.contains(QStringLiteral("Periode : 2024-03-01 s/d 2024-03-31")));
}

// Both registrations carry a bill and differ only in its statusenabled: false means cancelled, and
// the patient counts as still in care, while NULL is treated as a valid bill.
TEST_F(InpatientLists, ListsAPatientInCareWhoseOnlyBillIsCancelled)
{
    givenRows(QStringLiteral(
        "INSERT INTO pasien_m (id, nocm, namapasien) VALUES (15, 'RM-0015', 'Oki');"
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk,"
        " objectkelompokpasienlastfk, nostruklastfk) VALUES ('r15', '2403190015', 15, '2024-03-19 09:00', 35, 1, 'sp15'),"
        " ('r16', '2403190016', 15, '2024-03-19 10:00', 35, 1, 'sp16');"
        "INSERT INTO strukpelayanan_t (norec, noregistrasifk, statusenabled) VALUES ('sp15', 'r15', false), ('sp16', 'r16', NULL);"
        "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('ar15', 'r15', 35),"
        " ('ar16', 'r16', 35);"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, strukfk) VALUES"
        " ('l18', 'ar15', 501, 1, 75000, 'sp15'), ('l19', 'ar16', 501, 1, 75000, 'sp16');"));
    // The end needs its time here. An end without one stops at the start of that day and would
    // leave out registrations made at 09:00 and 10:00.
    const QStringList rows = listed(
        print(InCareKey, QStringLiteral("2024-03-19&b=2024-03-19+23:59:59&c=&d=&e=&f=&g=&h=x&i=false"), InCareAnswer));
    // The bill of 2403190016 stands: he is billed, no longer in care.
    ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("2403190015"))) << rows[0].toStdString();
    // 75.000 plus the 5 % fee of 3.750; the total is too low for stamp duty.
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("78.750,00 0,00 0,00 78.750,00"))) << rows[0].toStdString();
}

TEST_F(InpatientLists, TheInCareTotalsAddTheRowsAsTheyPrint)
{
    // The 5 % fee leaves half a cent on each of two rows (1.053.001,0395 and 633.000,525): the
    // TOTAL and "Sisa Tagihan" add the rows printed, not the fractions under them.
    givenRows(QStringLiteral(
        "INSERT INTO pasien_m (id, nocm, namapasien) VALUES (15, 'RM-0015', 'Oki');"
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk,"
        " objectkelompokpasienlastfk) VALUES ('r15', '2403100015', 15, '2024-03-10 10:00', 35, 1);"
        "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('ar15', 'r15', 35);"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual) VALUES"
        " ('l18', 'ar15', 501, 1, 600000.50);"));
    // The end without a time excludes 2403110007, registered on 11 March at 09:00, which leaves
    // just the two rows of 10 March.
    const QStringList lines =
        print(InCareKey, QStringLiteral("2024-03-10&b=2024-03-11&c=&d=&e=&f=&g=&h=Kasir+Dua&i=false"), InCareAnswer);
    const QStringList rows = listed(lines);
    // Two rows are printed, but listed() does not know the number 2403100015 and returns only
    // 2403100006. The added row is found with filter() below, where value(0) gives an empty string
    // if it is missing.
    ASSERT_EQ(rows.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(rows[0].endsWith(QLatin1String("1.053.001,04 0,00 0,00 1.053.001,04"))) << rows[0].toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("2403100015")).value(0).endsWith(QLatin1String("633.000,53 0,00 0,00 633.000,53")))
        << lines.join(u'\n').toStdString();
    // The printed rows add up to 1.053.001,04 + 633.000,53 = 1.686.001,57. Adding the unrounded
    // amounts would give 1.686.001,5645 and print as ,56, so this line tells the two ways apart.
    EXPECT_EQ(line(lines, QStringLiteral("TOTAL")).toStdString(), "TOTAL 1.686.001,57 0,00 0,00 1.686.001,57");
}

TEST_F(InpatientLists, FailsOnARoomThatIsNoNumber)
{
    // print() cannot be used here because it expects exactly one new PDF. The answer is the same
    // as for a list that was printed, so only the unchanged number of PDFs shows the failure.
    const qsizetype before = printedTexts(QStringLiteral("LaporanPenerimaan")).size();
    EXPECT_EQ(request("/printvb/kasir?cetak-lap-pasien-dalam-perawatan=2024-03-01&b=2024-03-31&c=x&d=&e=&f=&g=&h=&i=false")
                  .toStdString(),
              InCareAnswer);
    EXPECT_EQ(printedTexts(QStringLiteral("LaporanPenerimaan")).size(), before);
}
