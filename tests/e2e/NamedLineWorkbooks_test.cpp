// The yearly activity forms of named lines (RL 3.3 dental care, RL 3.6 surgery), filled
// over HTTP as the web application asks for them.
#include "tests/support/ActivityWorkbookTest.h"

namespace {

using NamedLineWorkbooksForm = ActivityWorkbookTest::Form;

const NamedLineWorkbooksForm DentalCare{"3.3", "kegiatan-kesehatan-gigi-mulut"};
const NamedLineWorkbooksForm Surgery{"3.6", "kegiatan-pembedahan"};

// Three activities; the view names the first with blanks around it and has no row of the
// third, whose number in the list is 5.
const char *const DentalRows = R"(
INSERT INTO masterrl_3_3_m VALUES (1, 'Tumpatan Gigi Tetap'), (2, 'Pencabutan Gigi Tetap'), (5, ' Orthodonti ');
INSERT INTO v_rl_3_3 VALUES (1, '  Tumpatan Gigi Tetap ', 'A1', '2024-02-01'),
  (1, '  Tumpatan Gigi Tetap ', 'A2', '2024-12-31 23:00'), (1, '  Tumpatan Gigi Tetap ', 'A3', '2023-02-01'), (2, 'Pencabutan Gigi Tetap', 'A4', '2024-06-01'),
  (2, 'Pencabutan Gigi Tetap', NULL, '2024-06-01');
)";

// Two specialties: the first named with blanks, its operations of every level, one without
// a level and one of 2023.
const char *const SurgeryRows = R"(
INSERT INTO masterrl_3_6_m VALUES (1, 'Bedah'), (2, 'Mata');
INSERT INTO v_rl_3_6 VALUES
  (1, ' Bedah  ', 'Khusus', 'B1', '2024-02-01'), (1, ' Bedah  ', 'Besar', 'B2', '2024-02-01'),
  (1, ' Bedah  ', 'Besar', 'B3', '2024-02-02'), (1, ' Bedah  ', 'Sedang', 'B4', '2024-02-01'),
  (1, ' Bedah  ', 'Kecil', 'B5', '2024-02-01'), (1, ' Bedah  ', NULL, 'B6', '2024-02-01'),
  (1, ' Bedah  ', 'Besar', 'B7', '2023-02-01'), (2, 'Mata', 'Kecil', 'B8', '2024-02-01');
)";

class NamedLineWorkbooks : public ActivityWorkbookTest {
protected:
    void SetUp() override { setUpWithTemplates({DentalCare, Surgery}); }
};

} // namespace

TEST_F(NamedLineWorkbooks, EachLineTakesItsNumberAndNameAndTheCasesOfTheYear)
{
    givenRows(QString::fromLatin1(Profile) + QString::fromLatin1(DentalRows));
    expectCells(fillForm(DentalCare, "2024"), Header2024 + Cells{
        {"A13", "1"}, {"B13", R"("Tumpatan Gigi Tetap")"}, {"G13", "2"},
        {"A14", "2"}, {"B14", R"("Pencabutan Gigi Tetap")"}, {"G14", "1"},
        // No row of the line in the view: the list's number and name, and no cases.
        {"A15", "5"}, {"B15", R"("Orthodonti")"}, {"G15", "0"},
        {"G16", "null"}, {"B16", R"("Pencabutan Gigi Tetap")"},
    });
}

TEST_F(NamedLineWorkbooks, SurgeryCountsEachSpecialtysOperationsAllAndByLevel)
{
    givenRows(QString::fromLatin1(Profile) + QString::fromLatin1(SurgeryRows));
    expectCells(fillForm(Surgery, "2024"), Header2024 + Cells{
        {"A13", "1"}, {"B13", R"("Bedah")"}, {"E13", "6"}, {"F13", "1"}, {"G13", "2"}, {"H13", "1"}, {"I13", "1"},
        {"A14", "2"}, {"B14", R"("Mata")"}, {"E14", "1"}, {"F14", "0"}, {"G14", "0"}, {"H14", "0"}, {"I14", "1"},
        {"E15", "null"},
    });
    expectCells(fillForm(Surgery, "2023"), {{"E13", "1"}, {"G13", "1"}, {"I13", "0"}, {"E14", "0"}});
}
