// The quality-indicator census, requested over HTTP like the web application does.
#include "tests/support/DocumentTest.h"

namespace {

// Site marking (department 18) and hand hygiene (16) are active, waiting time (18) is
// not. March 2024 unless said: site marking's values on the 31st, two equal numerators
// and two different denominators on the 5th (one of room 32), one numerator of April;
// hand hygiene's numerator of February 28 counted in March and a sample count under a
// label of its own; a value of the inactive indicator.
const char *const QualityIndicatorCensusFixture = R"(
INSERT INTO indikatorrensar_m VALUES
  (1, 'Kepatuhan Penandaan Lokasi Operasi', 18, true), (2, 'Kepatuhan Cuci Tangan', 16, true),
  (3, 'Waktu Tunggu Rawat Jalan', 18, false);
INSERT INTO sasaranmutu_t (norec, indikatorfk, keterangan, tgl, tglnilai, nilai, departemenfk, ruanganfk) VALUES
  ('v1', 1, 'NUM', '2024-03-31 09:00', '2024-03-31', 8, 18, 31),
  ('v2', 1, 'DENUM', '2024-03-31 09:00', '2024-03-31', 10, 18, 31),
  ('v3', 1, 'NUM', '2024-03-05 09:00', '2024-03-05', 4, 18, 31),
  ('v4', 1, 'NUM', '2024-03-05 09:00', '2024-03-05', 4, 18, 31),
  ('v5', 1, 'DENUM', '2024-03-05 09:00', '2024-03-05', 5, 18, 31),
  ('v6', 1, 'DENUM', '2024-03-05 09:00', '2024-03-05', 6, 18, 32),
  ('v7', 2, 'NUM', '2024-02-28 09:00', '2024-03-01', 3, 16, 35),
  ('v8', 2, 'Sampel', '2024-03-10 09:00', '2024-03-10', 7, 16, 35),
  ('v9', 3, 'NUM', '2024-03-12 09:00', '2024-03-12', 9, 18, 31),
  ('v10', 1, 'NUM', '2024-04-05 09:00', '2024-04-05', 2, 18, 31);
)";

const QString QualityIndicatorCensusPrinterKey = QStringLiteral("PasienDaftar");

// One row: its indicator and label, then the 31 days with the given ones set.
QString row(const char *indicator, const char *label, const QMap<int, int> &days = {})
{
    QStringList texts{QString::fromUtf8(indicator), QString::fromLatin1(label)};
    for (int day = 1; day <= 31; ++day)
        texts << QString::number(days.value(day, 0));
    return texts.join(u' ');
}

const char *const SiteMarking = "Kepatuhan Penandaan Lokasi Operasi";
const char *const Hygiene = "Kepatuhan Cuci Tangan";
const char *const Waiting = "Waktu Tunggu Rawat Jalan";

class QualityIndicatorCensus : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(QualityIndicatorCensusFixture));
        usePrinterFolder(QualityIndicatorCensusPrinterKey);
        DocumentTest::SetUp();
    }

    // The printed lines of the census for these values (pairs named as the web application
    // does not name them); none when nothing was printed.
    QStringList census(const QByteArray &tanggal, const QByteArray &dept = "", const QByteArray &room = "")
    {
        removePdfs(printerFolder(QualityIndicatorCensusPrinterKey));
        EXPECT_EQ(request("/printvb/pmkp?cetak-lap-sensus-indikator-mutu=1&a=" + tanggal + "&b=" + dept + "&c=" + room
                          + "&d=false")
                      .toStdString(),
                  R"({"Status":"Cetak Laporan Pmkp","by":"ir@norwik"})");
        const QStringList printed = printedTexts(QualityIndicatorCensusPrinterKey);
        return printed.isEmpty() ? QStringList() : oneLinesOf(printed.last());
    }
};

} // namespace

TEST_F(QualityIndicatorCensus, EachIndicatorHasItsNumeratorAndDenominatorByDayOfTheMonth)
{
    const QStringList lines = census("2024-03");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const std::string text = lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("LAPORAN SENSUS HARIAN INDIKATOR MUTU"))) << text;
    EXPECT_TRUE(lines.contains(QStringLiteral("BULAN Maret 2024"))) << text;

    // In indicator order: equal values once, different ones added, the day of tgl whatever
    // the month of tglnilai, a label of its own on its own row, the inactive indicator's
    // zero rows without its value.
    const QStringList expected = {
        row(Hygiene, "DENUM"),
        row(Hygiene, "NUM", {{28, 3}}),
        row(Hygiene, "Sampel", {{10, 7}}),
        row(SiteMarking, "DENUM", {{5, 11}, {31, 10}}),
        row(SiteMarking, "NUM", {{5, 4}, {31, 8}}),
        row(Waiting, "DENUM"),
        row(Waiting, "NUM"),
    };
    qsizetype previous = -1;
    for (const QString &line : expected) {
        const qsizetype at = lines.indexOf(line);
        EXPECT_GT(at, previous) << line.toStdString() << "\n" << text;
        previous = at;
    }
}

TEST_F(QualityIndicatorCensus, TheMonthDepartmentAndRoomChooseTheRowsAndValues)
{
    const struct {
        const char *tanggal, *dept, *room, *period;
        QStringList listed, absent;
    } cases[] = {
        // A department keeps its active indicators and its values.
        {"2024-03", "18", "", "BULAN Maret 2024",
         {row(SiteMarking, "DENUM", {{5, 11}, {31, 10}}), row(SiteMarking, "NUM", {{5, 4}, {31, 8}})},
         {Hygiene, Waiting}},
        // A room narrows the values; every indicator keeps its zero rows.
        {"2024-03", "", "31", "BULAN Maret 2024",
         {row(SiteMarking, "DENUM", {{5, 5}, {31, 10}}), row(Hygiene, "NUM"), row(Waiting, "NUM")},
         {"Sampel"}},
        // A full date names its month.
        {"2024-03-15", "", "", "BULAN Maret 2024", {row(SiteMarking, "NUM", {{5, 4}, {31, 8}})}, {}},
        // Every month, the inactive indicator's values too.
        {"", "", "", "BULAN",
         {row(SiteMarking, "NUM", {{5, 6}, {31, 8}}), row(Waiting, "NUM", {{12, 9}}),
          row(Hygiene, "NUM", {{28, 3}})},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tanggal) + "/" + c.dept + "/" + c.room);
        const QStringList lines = census(c.tanggal, c.dept, c.room);
        const std::string text = lines.join(u'\n').toStdString();
        ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.period))) << text;
        for (const QString &line : c.listed)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << text;
        for (const QString &word : c.absent)
            EXPECT_TRUE(lines.filter(word).isEmpty()) << word.toStdString() << "\n" << text;
    }
}

// A tanggal that is no month prints no census of zeros, and says why.
TEST_F(QualityIndicatorCensus, PrintsNothingForATanggalThatIsNoMonth)
{
    EXPECT_TRUE(census("April").isEmpty());
    EXPECT_TRUE(program.output().contains(QStringLiteral("\"April\" is not a month"))) << program.output().toStdString();
}

TEST_F(QualityIndicatorCensus, OnAnEnglishWorkstationTheMonthIsNamedInEnglish)
{
    restartWithLocale(QStringLiteral("C.UTF-8"));
    const QStringList lines = census("2024-03");
    EXPECT_TRUE(lines.contains(QStringLiteral("BULAN March 2024"))) << lines.join(u'\n').toStdString();
}
