// Form RL 1.3, the beds of the service lines, filled over HTTP as the web application asks for it.
#include "tests/support/WorkbookTest.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

const QByteArray BedFacilityWorkbookRequest = "/printvb/rekammedis?cetak-data-fasilitas-tempat-tidur";

// Three lines: beds of one class in two rows, a name with blanks, a line without a name, a
// class in other lines only, and isolation beds (K36 is no line's while there are fewer
// than 23). A master line without its product is not a line. The first profile by id has
// no name.
const char *const FewLines = R"(
INSERT INTO profile_m (id, namalengkap) VALUES (2, 'RS KEDUA'), (1, NULL);
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (101, 'Penyakit Dalam'), (102, 'Anak'), (103, 'Bedah');
INSERT INTO masterrl_1_3_m VALUES (1, 101), (2, 102), (3, 103), (4, 999);
INSERT INTO v_rl_1_3 VALUES
  (1, ' Penyakit Dalam ', 'VIP', 4, 'KELAS VIP', true), (1, 'Penyakit Dalam', 'VIP', 2, 'KELAS VIP', true),
  (1, 'Penyakit Dalam', 'I', 10, 'KELAS I', true), (1, 'Penyakit Dalam', 'III', 3, 'ISOLASI', true),
  (2, NULL, 'II', 8, 'KELAS II', true),
  (3, 'Bedah', 'Kelas Khusus', 5, 'KELAS KHUSUS', true), (3, 'Bedah', 'VVIP', 1, 'KELAS VVIP', true),
  (3, 'Bedah', 'vip', 9, 'KELAS VIP', true);
)";

// Thirty-two lines of ten class I beds each but the line's number in II, line 2 with beds of
// another name, isolation beds in three lines (one not enabled).
const char *const ManyLines = R"(
INSERT INTO profile_m (id, namalengkap) VALUES (1, '  RSUD WENHAVEN  ');
INSERT INTO jenisproduk_m (id, jenisproduk) SELECT 100 + n, 'Pelayanan ' || n FROM generate_series(1, 32) n;
INSERT INTO masterrl_1_3_m SELECT n, 100 + n FROM generate_series(1, 32) n;
INSERT INTO v_rl_1_3 SELECT n, 'Pelayanan ' || n, 'I', 10, 'KELAS I', true FROM generate_series(1, 32) n;
INSERT INTO v_rl_1_3 SELECT n, 'Pelayanan ' || n, 'II', n, 'KELAS II', true FROM generate_series(1, 32) n;
INSERT INTO v_rl_1_3 VALUES (2, 'Rawat Lain', 'I', 100, 'KELAS I', true),
  (5, 'Pelayanan 5', 'III', 3, 'ISOLASI', true), (23, 'Pelayanan 23', 'VIP', 2, 'ISOLASI', true),
  (31, 'Pelayanan 31', 'III', 4, 'ISOLASI', false);
)";

const QString Year = QStringLiteral("\"%1\"").arg(QDate::currentDate().year());

class BedFacilityWorkbook : public WorkbookTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        installTemplate(QStringLiteral("1.3"));
    }
};

} // namespace

TEST_F(BedFacilityWorkbook, WritesEachLinesBedsByClassUnderItsName)
{
    givenRows(QString::fromUtf8(FewLines));
    expectCells(fill(BedFacilityWorkbookRequest, QStringLiteral("1.3")), {
        {"D7", R"("0")"}, {"D8", Year},
        {"A14", "1"}, {"B14", R"("Penyakit Dalam")"}, {"F14", "0"}, {"G14", "6"}, {"H14", "10"}, {"I14", "0"},
        {"J14", "3"}, {"K14", "0"}, {"E14", "\"=SUM(F14:K14)\""},
        {"A15", "2"}, {"B15", R"("")"}, {"I15", "0"},
        {"A16", "3"}, {"B16", R"("Bedah")"}, {"F16", "1"}, {"G16", "0"}, {"K16", "5"},
        {"A17", "null"}, {"B17", "null"}, {"F17", "null"},
        {"K36", "null"}, {"B36", R"("Isolasi")"}, {"B43", R"("Pelayanan Khusus")"},
    });
}

TEST_F(BedFacilityWorkbook, GivesLine23sRowToTheIsolationBedsAndPassesOverRow43)
{
    givenRows(QString::fromUtf8(ManyLines));
    QList<ExpectedCell> expected{
        {"D7", R"("RSUD WENHAVEN")"},
        // Line 2's beds of another name are not its own; line 5's isolation beds are class III.
        {"H15", "10"}, {"J18", "3"},
        // Line 23: enabled isolation beds of every line, nothing else.
        {"A36", "23"}, {"B36", R"("Isolasi")"}, {"H36", "null"}, {"K36", "5"},
        {"A43", "null"}, {"B43", R"("Pelayanan Khusus")"}, {"H43", "null"},
        {"A47", "null"},
    };
    // Lines 1 to 22 from row 14, 24 to 29 from row 37, 30 on from row 44.
    const std::pair<int, int> placed[] = {{1, 14}, {22, 35}, {24, 37}, {29, 42}, {30, 44}, {32, 46}};
    for (const auto &[line, row] : placed) {
        const QString at = QString::number(row);
        expected += {{QStringLiteral("A") + at, QString::number(line)},
                     {QStringLiteral("B") + at, QStringLiteral("\"Pelayanan %1\"").arg(line)},
                     {QStringLiteral("H") + at, QStringLiteral("10")},
                     {QStringLiteral("I") + at, QString::number(line)}};
    }
    expectCells(fill(BedFacilityWorkbookRequest, QStringLiteral("1.3")), expected);
}

TEST_F(BedFacilityWorkbook, AMissingTemplateOrALineWithoutBedsShowsOneMessageAndLeavesNoWorkbook)
{
    // Line 2 has no row in the view.
    givenRows(QStringLiteral("INSERT INTO profile_m (id, namalengkap) VALUES (1, 'RSUD');"
                             "INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (101, 'Anak'), (102, 'Bedah');"
                             "INSERT INTO masterrl_1_3_m VALUES (1, 101), (2, 102);"
                             "INSERT INTO v_rl_1_3 VALUES (1, 'Anak', 'I', 4, 'KELAS I', true);"));
    const struct {
        const char *what;
        bool templateThere;
        QString message;
    } cases[] = {
        {"no template", false, QStringLiteral("Formulir RL 1.3.xlsx: the template is missing")},
        {"line 2 without a row", true, QStringLiteral("no current row")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.templateThere)
            QFile::remove(QDir(program.appDir()).filePath(QStringLiteral("Formulir RL 1.3.xlsx")));
        expectOneMessageAndNoWorkbook(BedFacilityWorkbookRequest, c.message);
        installTemplate(QStringLiteral("1.3"));
    }
}
