// The yearly activity forms of keyed lines (RL 3.14 referrals, RL 3.12 family planning),
// filled over HTTP as the web application asks for them.
#include "tests/support/ActivityWorkbookTest.h"
#include "tests/support/WorkbookPaper.h"

namespace {

using KeyedLineWorkbooksForm = ActivityWorkbookTest::Form;

const KeyedLineWorkbooksForm Referrals{"3.14", "kegiatan-rujukan"};
const KeyedLineWorkbooksForm FamilyPlanning{"3.12", "kegiatan-keluarga-berencana"};

// Two specialties (one listed twice); referrals of 2024 and 2023, a code written "02" that is
// the number 2, and a specialty the list does not have.
const char *const ReferralRows = R"(
INSERT INTO masterrl_3_14_m VALUES ('2', 'Bedah'), ('1', 'Penyakit Dalam'), ('2', 'Bedah');
INSERT INTO v_rl_3_14 VALUES ('1', 'A1', '2024-01-01 00:00', 1, 2, 3), ('1', 'A2', '2024-12-31 23:59', 10, 0, NULL),
  ('1', 'A3', '2023-12-31 23:59', 100, 100, 100), ('02', 'A4', '2024-05-01', 0, 5, 1),
  ('3', 'A5', '2024-05-01', 9, 9, 9);
)";

// Methods "01" and "1", which are two; rows of 2024 and 2023, and sums of NULLs only.
const char *const FamilyPlanningRows = R"(
INSERT INTO v_rl_3_12 VALUES
  ('1', 'Pil', '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
  ('1', 'Pil', '2024-04-01', 5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('01', 'IUD', '2024-03-01', 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12),
  ('01', 'IUD', '2023-03-01', 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100),
  ('2', 'Kondom', '2023-03-01', 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100);
)";

class KeyedLineWorkbooks : public ActivityWorkbookTest {
protected:
    // Both templates are set up for each test, so a test may fill either form. Rows are left to
    // the tests: each one loads its own before it asks for a workbook.
    void SetUp() override { setUpWithTemplates({Referrals, FamilyPlanning}); }
};

} // namespace

TEST_F(KeyedLineWorkbooks, EachSpecialtyTakesTheReferralsOfItsCodeInTheYear)
{
    givenRows(QString::fromLatin1(Profile) + QString::fromLatin1(ReferralRows));
    // Expected values are written with quotes for text, bare for numbers and null for an empty
    // cell. Code 1 sums its first and last minute of 2024: 1 + 10 is 11 in E14, and 3 + NULL is 3
    // in G14; the 2023 row would add 100 to each. Row 15 gets its 0, 5 and 1 from code "02". The
    // specialty listed twice takes one row and code 3 takes none, so row 16 has no figures.
    expectCells(fillForm(Referrals, "2024"), Header2024 + Cells{
        {"E14", "11"}, {"F14", "2"}, {"G14", "3"},
        {"E15", "0"}, {"F15", "5"}, {"G15", "1"},
        {"E16", "null"}, {"B16", R"("Kesehatan Anak")"},
    });
    // A listed specialty without referrals in the year shows 0, while a row beyond the list stays
    // empty.
    expectCells(fillForm(Referrals, "2019"), {{"E14", "0"}, {"G15", "0"}, {"E16", "null"}});
}

// Codes are compared as text here, unlike the referrals, where "02" counts as 2. The eleven sums
// run from E to P but step over J, which must keep its formula: IUD's 6 lands in I14 and its 7 in
// K14. For Pil, 1 + 5 is 6 in E15, and 1 + NULL stays 1 in the other columns. Kondom keeps a row
// of zeros although its only row is of 2023.
TEST_F(KeyedLineWorkbooks, EachMethodTakesItsOwnCodesSumsAndLeavesTheFormsTotal)
{
    givenRows(QString::fromLatin1(Profile) + QString::fromLatin1(FamilyPlanningRows));
    // By code: "01" IUD, "1" Pil, "2" Kondom (no rows of 2024).
    expectCells(fillForm(FamilyPlanning, "2024"), Header2024 + Cells{
        {"E14", "2"}, {"F14", "3"}, {"G14", "4"}, {"H14", "5"}, {"I14", "6"}, {"J14", "\"=SUM(G14:I14)\""},
        {"K14", "7"}, {"L14", "8"}, {"M14", "9"}, {"N14", "10"}, {"O14", "11"}, {"P14", "12"},
        {"E15", "6"}, {"F15", "1"}, {"I15", "1"}, {"J15", "\"=SUM(G15:I15)\""}, {"P15", "1"},
        {"E16", "0"}, {"J16", "\"=SUM(G16:I16)\""}, {"P16", "0"}, {"E17", "null"},
    });
}

TEST_F(KeyedLineWorkbooks, AYearTheDatabaseCannotReadShowsOneMessageAndOpensNothing)
{
    givenRows(QString::fromLatin1(Profile) + QString::fromLatin1(ReferralRows)
              + QString::fromLatin1(FamilyPlanningRows));
    for (const KeyedLineWorkbooksForm &form : {Referrals, FamilyPlanning}) {
        SCOPED_TRACE(form.number);
        // "20a4" is as long as a year but is no number, so a check of the length alone would let
        // it through.
        expectOneMessageAndNoWorkbook(requestOf(form, "20a4"), QStringLiteral("20a4"));
    }
}

TEST_F(KeyedLineWorkbooks, AHospitalNameOfUpTo120CharactersPrintsWholeInItsRow)
{
    // 103 characters, three lines in the name's cells, and 120.
    for (const QString &name :
         {QStringLiteral("RUMAH SAKIT UMUM DAERAH dr. H. SOEWONDO KABUPATEN KENDAL PROVINSI JAWA TENGAH UNIT "
                         "PELAYANAN UTAMA Kl B"),
          QStringLiteral("RUMAH SAKIT UMUM DAERAH dr. H. SOEWONDO KABUPATEN KENDAL - PROVINSI JAWA TENGAH "
                         "(BADAN LAYANAN UMUM DAERAH) KELAS B PLUS")}) {
        SCOPED_TRACE(name.size());
        // Runs once for each name, so the delete keeps the first name's row from staying beside
        // the second. The name is put between single quotes as it is: one added to the list must
        // not hold an apostrophe.
        givenRows(QStringLiteral("DELETE FROM profile_m;"
                                 "INSERT INTO profile_m (id, namalengkap, kodeexternal) VALUES (1, '%1', '0012');")
                      .arg(name));
        for (const KeyedLineWorkbooksForm &form : {Referrals, FamilyPlanning}) {
            SCOPED_TRACE(form.number);
            const QString workbook = fillForm(form, "2024");
            // Shows that the cell holds the whole name, which says nothing yet about how it fits
            // on paper.
            expectCells(workbook, {{"D8", QStringLiteral("\"%1\"").arg(name)}});
            // Comparing the text with an empty one, instead of testing for emptiness, makes a
            // failure print the faults found.
            EXPECT_EQ(workbookPaperFaults(workbook).toStdString(), "");
        }
    }
}
