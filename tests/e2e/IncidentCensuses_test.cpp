// The daily, monthly and yearly censuses of incident reports, requested over HTTP like the
// web application does.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Two classes (the second's id is none of the five reporting classes) and three incident
// types. Patient 2's registration has no last room. The incidents of March 2024: one with
// two worksheets of one regrading, one on the 31st late in the evening with two worksheets
// of different regradings, one of the second class; and one in March 2023, one in July, one
// without a worksheet. Reports are about rooms 31 and 32.
const char *const IncidentCensusesFixture = R"(
INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Ruang Melati'), (32, 'Intensive Care Unit');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-01', 'AHMAD'), (2, 'RM-02', 'SITI');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectruanganlastfk) VALUES
  ('pd1', 'REG-1', 1, 31), ('pd2', 'REG-2', 2, NULL);
INSERT INTO jeniskeselamatan_m VALUES (2, '1', 'KTD'), (7, '2', 'LAIN-LAIN');
INSERT INTO insidenkeselamatan_m VALUES (10, 2, 'Pasien jatuh', 1), (11, 2, 'Salah obat', 2), (12, 7, 'Alat rusak', 1);
INSERT INTO laporaninsideninternal_t (norec, noregistrasifk, insidenkeselamatanfk, ruanganfk, tglinsiden, insiden) VALUES
  ('li1', 'pd1', 10, 31, '2024-03-05 08:00', 'Jatuh dari tempat tidur'),
  ('li2', 'pd2', 10, 32, '2024-03-31 22:00', 'Jatuh di kamar mandi'),
  ('li3', 'pd1', 11, 31, '2023-03-05 09:00', 'Obat tertukar'),
  ('li4', 'pd1', 12, 32, '2024-03-05 10:00', 'Monitor mati'),
  ('li5', 'pd2', 11, 31, '2024-03-06 10:00', 'Tanpa lembar kerja'),
  ('li6', 'pd1', 11, 31, '2024-07-15 10:00', 'Salah dosis');
INSERT INTO lembarkerjainvestigasi_t VALUES
  ('lk1a', 'li1', 'Hijau'), ('lk1b', 'li1', 'Hijau'), ('lk2a', 'li2', 'Kuning'), ('lk2b', 'li2', 'Merah'),
  ('lk3', 'li3', 'Hijau'), ('lk4', 'li4', 'Biru'), ('lk6', 'li6', 'Hijau');
)";

// All three censuses print to this one folder, and print does not empty it between requests; it
// finds the new sheet by counting.
const QString IncidentCensusesPrinterKey = QStringLiteral("PasienDaftar");
const char *const IncidentCensusesAnswer = R"({"Status":"Cetak Laporan Pmkp","by":"ir@norwik"})";

// Counts of columns 1 to size, with the given ones set: "0 0 1 0 …".
QString counts(int size, const QMap<int, int> &set)
{
    // Columns start at 1, like days and months: counts(12, {{3, 2}}) gives "0 0 2 0 0 0 0 0 0 0 0
    // 0". A key outside 1 to size is dropped without notice.
    QStringList texts;
    for (int column = 1; column <= size; ++column)
        texts << QString::number(set.value(column, 0));
    return texts.join(u' ');
}

class IncidentCensuses : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(IncidentCensusesFixture));
        usePrinterFolder(IncidentCensusesPrinterKey);
        DocumentTest::SetUp();
    }

    // The printed lines of one census for these values; none when nothing was printed.
    QStringList print(const char *key, const QByteArray &start, const QByteArray &end, const QByteArray &room = "",
                      const QByteArray &user = "Dewi+Lestari")
    {
        const QByteArray answer = request("/printvb/pmkp?" + QByteArray(key) + "=1&tglAwal=" + start + "&tglAkhir="
                                          + end + "&idRuangan=" + room + "&user=" + user + "&view=false");
        EXPECT_EQ(answer.toStdString(), IncidentCensusesAnswer);
        // The folder still holds the PDFs of earlier requests in the same test. An unchanged count
        // means this request printed nothing; otherwise the last text is taken as the new one, so
        // printedTexts must list the newest last.
        const QStringList printed = printedTexts(IncidentCensusesPrinterKey);
        if (printed.size() == printedBefore_)
            return {};
        printedBefore_ = printed.size();
        QStringList lines;
        for (const QString &line : printed.last().split(u'\n')) {
            // Blanks are made one and blank lines dropped, so that a line can be compared whole.
            if (const QString simple = oneLine(line); !simple.isEmpty())
                lines << simple;
        }
        return lines;
    }

    // The whole line has to be equal, unlike with filter, which finds a part of one. A count too
    // many or in the wrong column therefore fails.
    static bool hasLine(const QStringList &lines, const QString &line) { return lines.contains(line); }

private:
    qsizetype printedBefore_ = 0;
};

const char *const Daily = "cetak-lap-sensus-keselamatan-Harian";
const char *const Monthly = "cetak-lap-sensus-keselamatan-bulanan";
const char *const Yearly = "cetak-lap-sensus-keselamatan-tahunan";

} // namespace

TEST_F(IncidentCensuses, TheDailyCensusCountsEachIncidentOnceOnItsDayOfTheMonthAskedFor)
{
    const QStringList lines = print(Daily, "2024-03-01", "2024-03-31");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const std::string text = lines.join(u'\n').toStdString();

    EXPECT_TRUE(hasLine(lines, QStringLiteral("BULAN Maret 2024"))) << text;
    EXPECT_EQ(lines.filter(QStringLiteral("Dewi Lestari")).size(), 2) << text;
    // One row per type under its class; March 2023 and the report without a worksheet do
    // not count, two worksheets count once.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("1. KTD"))) << text;
    // li2, at 22:00 on the 31st, counts although the end date has no time: the whole month is
    // counted, unlike in the monthly census.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("1 Pasien jatuh ") + counts(31, {{5, 1}, {31, 1}}))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("2 Salah obat ") + counts(31, {}))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("2. LAIN-LAIN"))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("1 Alat rusak ") + counts(31, {{5, 1}}))) << text;
    EXPECT_EQ(lines.filter(QStringLiteral("Pasien jatuh")).size(), 1) << text;
    // Day 5 is li1 and li4, one from each class; day 31 is li2.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("JUMLAH ") + counts(31, {{5, 2}, {31, 1}}))) << text;
    // A missing first line would have index -1 and pass here; the checks above cover that both are
    // there.
    EXPECT_LT(lines.indexOf(QStringLiteral("1. KTD")), lines.indexOf(QStringLiteral("2. LAIN-LAIN")));

    // The room the report is about.
    const QStringList ward = print(Daily, "2024-03-01", "2024-03-31", "31");
    EXPECT_TRUE(hasLine(ward, QStringLiteral("1 Pasien jatuh ") + counts(31, {{5, 1}})))
        << ward.join(u'\n').toStdString();
    // The room is the report's own ruanganfk, not the patient's: li4 is about room 32 while its
    // registration's last room is 31, so it leaves the count and its type's row shows zeros.
    EXPECT_TRUE(hasLine(ward, QStringLiteral("1 Alat rusak ") + counts(31, {})));

    // The same month of 2023.
    const QStringList earlier = print(Daily, "2023-03-10", "2023-03-10");
    // Asking for 10 March alone still finds li3 of 5 March: the dates choose a month, not a range
    // of days.
    EXPECT_TRUE(hasLine(earlier, QStringLiteral("2 Salah obat ") + counts(31, {{5, 1}})));
    EXPECT_TRUE(hasLine(earlier, QStringLiteral("1 Pasien jatuh ") + counts(31, {})));
}

TEST_F(IncidentCensuses, TheYearlyCensusCountsEachTypeOnOneRowByMonth)
{
    // The period covers March alone, yet li6 of July is counted below: the dates choose the year.
    const QStringList lines = print(Yearly, "2024-03-01", "2024-03-31");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const std::string text = lines.join(u'\n').toStdString();

    EXPECT_TRUE(hasLine(lines, QStringLiteral("TAHUN 2024"))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("No Jenis Insiden Jan Feb Mar Apr Mei Jun Jul Ags Sep Okt Nov Des")))
        << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("1 Pasien jatuh ") + counts(12, {{3, 2}}))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("2 Salah obat ") + counts(12, {{7, 1}}))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("1 Alat rusak ") + counts(12, {{3, 1}}))) << text;
    // March is li1, li2 and li4, July is li6. li5, also of March, has no worksheet and is left
    // out.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("JUMLAH ") + counts(12, {{3, 3}, {7, 1}}))) << text;
    EXPECT_EQ(lines.filter(QStringLiteral("Dewi Lestari")).size(), 2) << text;

    const QStringList icu = print(Yearly, "2024-01-01", "2024-12-31", "32");
    EXPECT_TRUE(hasLine(icu, QStringLiteral("1 Pasien jatuh ") + counts(12, {{3, 1}})));
    EXPECT_TRUE(hasLine(icu, QStringLiteral("2 Salah obat ") + counts(12, {})));
}

TEST_F(IncidentCensuses, EitherDateEmptyCountsNothing)
{
    for (const char *key : {Daily, Yearly}) {
        SCOPED_TRACE(key);
        // Compares addresses, not text; that works because the loop runs over the constants
        // themselves.
        const int columns = key == Daily ? 31 : 12;
        const QStringList noEnd = print(key, "2024-03-01", "");
        EXPECT_TRUE(hasLine(noEnd, QStringLiteral("1 Pasien jatuh ") + counts(columns, {})))
            << noEnd.join(u'\n').toStdString();
        const QStringList noStart = print(key, "", "2024-03-31", "", "");
        EXPECT_TRUE(hasLine(noStart, QStringLiteral("JUMLAH ") + counts(columns, {})));
        // With no start date the heading is the bare word, with no month or year after it.
        EXPECT_TRUE(hasLine(noStart, key == Daily ? QStringLiteral("BULAN") : QStringLiteral("TAHUN")));
        EXPECT_TRUE(noStart.filter(QStringLiteral("Dewi")).isEmpty());
    }
}

TEST_F(IncidentCensuses, TheMonthlyCensusListsEachIncidentAndRegradingWithItsClass)
{
    // The time makes the period reach li2 at 22:00 on the 31st; the + is the blank before it.
    const QStringList lines = print(Monthly, "2024-03-01", "2024-03-31+23:59:59");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const std::string text = lines.join(u'\n').toStdString();

    EXPECT_TRUE(hasLine(lines, QStringLiteral("01/03/2024 s/d 31/03/2024"))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("Maret 2024"))) << text;
    EXPECT_EQ(lines.filter(QStringLiteral("Dewi Lestari")).size(), 2) << text;
    // Two worksheets of one regrading make one row that counts once; two regradings two rows.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("05-03-2024 AHMAD (RM-01) REG-1 Ruang Melati Jatuh dari tempat tidur "
                                              "0 1 0 0 0 Hijau")))
        << text;
    // Two rules in one row. Class 7 has none of the five columns, so the incident is listed with
    // zeros alone. The room printed is the registration's last one, Ruang Melati, although the
    // report is about room 32.
    EXPECT_TRUE(
        hasLine(lines, QStringLiteral("05-03-2024 AHMAD (RM-01) REG-1 Ruang Melati Monitor mati 0 0 0 0 0 Biru")))
        << text;
    // Patient 2's registration has no last room, so nothing stands between REG-2 and the
    // description.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("31-03-2024 SITI (RM-02) REG-2 Jatuh di kamar mandi 0 1 0 0 0 Kuning")))
        << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("31-03-2024 SITI (RM-02) REG-2 Jatuh di kamar mandi 0 1 0 0 0 Merah")))
        << text;
    // Here rows are added up, not incidents: li1 gives 1, li2 gives 1 for each of its two
    // regradings and li4 gives none, so 3. The daily census counts li2 once.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("JUMLAH 0 3 0 0 0"))) << text;
    EXPECT_TRUE(lines.filter(QStringLiteral("Obat tertukar")).isEmpty());
    EXPECT_TRUE(lines.filter(QStringLiteral("Tanpa lembar kerja")).isEmpty());
    // In the order they happened.
    EXPECT_LT(lines.indexOf(QRegularExpression(QStringLiteral(".*Jatuh dari.*"))),
              lines.indexOf(QRegularExpression(QStringLiteral(".*Monitor mati.*"))));
    // A regular expression given to indexOf must match the whole line, so the pattern has .* on
    // both sides. On 5 March li1 at 08:00 comes before li4 at 10:00.
    EXPECT_LT(lines.indexOf(QRegularExpression(QStringLiteral(".*Monitor mati.*"))),
              lines.indexOf(QRegularExpression(QStringLiteral(".*Kuning.*"))));

    // A bare end date is its first instant: the evening of the 31st is left out.
    const QStringList bareEnd = print(Monthly, "2024-03-01", "2024-03-31");
    EXPECT_TRUE(bareEnd.filter(QStringLiteral("kamar mandi")).isEmpty()) << bareEnd.join(u'\n').toStdString();
    EXPECT_TRUE(hasLine(bareEnd, QStringLiteral("JUMLAH 0 1 0 0 0")));

    // The room the report is about, also without a period.
    const QStringList icu = print(Monthly, "", "", "32");
    // Two rows for li2's regradings and one for li4.
    EXPECT_EQ(icu.filter(QStringLiteral("REG-")).size(), 3) << icu.join(u'\n').toStdString();
    EXPECT_TRUE(icu.filter(QStringLiteral("Jatuh dari")).isEmpty());
}

TEST_F(IncidentCensuses, TheMonthlyCensusWithoutAPeriodListsEveryIncidentOnRecord)
{
    // With the start empty the end does not limit the rows either, though the heading still shows
    // it: li6 of July is listed past 31 March.
    const QStringList lines = print(Monthly, "", "2024-03-31", "", "");
    const std::string text = lines.join(u'\n').toStdString();
    EXPECT_TRUE(hasLine(lines, QStringLiteral("s/d 31/03/2024"))) << text;
    // li2 makes two rows, and li1, li3, li4 and li6 one each: six. li5 has no worksheet and so no
    // row.
    EXPECT_EQ(lines.filter(QStringLiteral("REG-")).size(), 6) << text;
    EXPECT_TRUE(
        hasLine(lines, QStringLiteral("05-03-2023 AHMAD (RM-01) REG-1 Ruang Melati Obat tertukar 0 1 0 0 0 Hijau")))
        << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("Maret 2023"))) << text;
    EXPECT_TRUE(hasLine(lines, QStringLiteral("Juli 2024"))) << text;
    // The six rows less li4's, whose class has no column.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("JUMLAH 0 5 0 0 0"))) << text;
}

TEST_F(IncidentCensuses, OnAnEnglishWorkstationTheDailyCensusNamesItsMonthInEnglish)
{
    // The month's name follows the program's locale, so the program has to be started again after
    // SetUp; the word BULAN stays as it is.
    restartWithLocale(QStringLiteral("C.UTF-8"));
    const QStringList lines = print(Daily, "2024-03-01", "2024-03-31");
    EXPECT_TRUE(hasLine(lines, QStringLiteral("BULAN March 2024"))) << lines.join(u'\n').toStdString();
}
