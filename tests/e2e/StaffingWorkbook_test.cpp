// Form RL 2, the staff by qualification and sex, filled over HTTP as the web application asks
// for it.
#include "tests/support/WorkbookTest.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Further pairs play no part.
const QByteArray StaffingWorkbookRequest = "/printvb/rekammedis?cetak-ketenagaan&tahun=2024&view=false";

// Qualifications (view rows in the order given): three medical (12, 10, 11; 10 held by women
// only, 11 by nobody), the pharmacists by their code "20" (not their id 900), ten physical
// therapy qualifications running into the technicians' first row, one technician and one
// school-level qualification. Staff of status 2 and of sex 3 are counted nowhere; the
// nursing block is empty.
const char *const Staff = R"(
INSERT INTO profile_m (id, namalengkap, kdprofile) VALUES (2, 'RS KEDUA', '99'), (1, 'RSUD WENHAVEN ', ' 0017 ');
INSERT INTO v_tenagakesehatanmedis VALUES (12), (10), (11);
INSERT INTO v_tenagakesehatanfarmasi (id, kdkualifikasijurusan) VALUES (900, '20');
INSERT INTO v_tenagakesehatanterapifisik SELECT 30 + n FROM generate_series(0, 9) n;
INSERT INTO v_tenagakesehatanteknisi VALUES (40);
INSERT INTO v_tenaganonkesehatansmu VALUES (50);
INSERT INTO pegawai_m (id, namalengkap, objectkualifikasijurusanfk, objectjeniskelaminfk, objectstatuspegawaifk) VALUES
  (1, 'dr. Andi', 12, 1, 3), (2, 'dr. Budi', 12, 1, 3), (3, 'dr. Citra', 12, 2, 3), (4, 'dr. Dodi', 12, 1, 2),
  (5, 'dr. Eka', 12, 3, 3), (6, 'dr. Fitri', 10, 2, 3), (7, 'dr. Gita', 10, 2, 3), (8, 'Hadi, Apt.', 20, 1, 3),
  (9, 'Ika, Apt.', 900, 2, 3), (10, 'Joko', 39, 1, 3), (11, 'Kartika', 40, 2, 3), (12, 'Lina', 40, 2, 3),
  (13, 'Made', 50, 1, 3), (14, 'Nia', 50, 2, 3), (15, 'Oki', 50, 2, 1);
)";

class StaffingWorkbook : public WorkbookTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        installTemplate(QStringLiteral("2"));
    }
};

} // namespace

TEST_F(StaffingWorkbook, CountsTheMenAndWomenOfEachQualificationFromItsBlocksFirstRow)
{
    givenRows(QString::fromUtf8(Staff));
    expectCells(fill(StaffingWorkbookRequest, QStringLiteral("2")), {
        {"C7", R"(" 0017 ")"}, {"C8", R"("RSUD WENHAVEN ")"},
        {"F15", "2"}, {"G15", "1"}, {"H15", "\"=F15+G15\""}, {"F16", "0"}, {"G16", "2"}, {"F17", "0"}, {"G17", "0"},
        {"F18", "null"}, {"G18", "null"}, {"B15", R"("Dokter Umum")"},
        {"F57", "null"}, {"G57", "null"},
        {"F71", "1"}, {"G71", "0"}, {"F72", "null"},
        {"F110", "0"}, {"F118", "0"}, {"F119", "0"}, {"G119", "2"}, {"F120", "null"},
        {"F203", "1"}, {"G203", "1"},
    });
    EXPECT_FALSE(anyMessageShown());
}

TEST_F(StaffingWorkbook, AFailingStepIsLeftOutOnStandardErrorAndTheFillGoesOn)
{
    givenRows(QString::fromUtf8(Staff) + QStringLiteral("DELETE FROM profile_m WHERE id = 1;"
                                                       "DROP TABLE v_tenagakesehatanmedis;"));
    const QString workbook = fill(StaffingWorkbookRequest, QStringLiteral("2"));
    expectCells(workbook, {{"C7", "null"}, {"F15", "null"}, {"F71", "1"}, {"G203", "1"}});
    const QString output = program.output();
    EXPECT_TRUE(output.contains(QStringLiteral("Formulir RL 2: the hospital profile left out: "))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Formulir RL 2: v_tenagakesehatanmedis left out: ")));
    EXPECT_FALSE(anyMessageShown());
}

TEST_F(StaffingWorkbook, AMissingTemplateEndsTheFillOnStandardErrorWithoutAMessageOrAWorkbook)
{
    givenRows(QString::fromUtf8(Staff));
    QFile::remove(QDir(program.appDir()).filePath(QStringLiteral("Formulir RL 2.xlsx")));
    EXPECT_EQ(request(StaffingWorkbookRequest).toStdString(), WorkbookAnswer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().contains(QStringLiteral("the template is missing")); }, Patience::UntilHungMs))
        << program.output().toStdString();
    EXPECT_TRUE(program.output().contains(QStringLiteral("Formulir RL 2: ")));
    EXPECT_FALSE(anyMessageShown());
    EXPECT_TRUE(workbooksLeft().isEmpty());
}
