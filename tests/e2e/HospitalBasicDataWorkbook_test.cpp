// Form RL 1.1, the hospital's basic data, filled over HTTP as the web application asks for it.
#include "tests/support/WorkbookPaper.h"
#include "tests/support/WorkbookTest.h"

#include <QDate>
#include <QDir>

namespace {

const QByteArray HospitalBasicDataWorkbookRequest = "/printvb/rekammedis?cetak-data-dasar-rumah-sakit";

// Two profile rows (the lower code is the one the form shows), values with blanks around
// them and a code with a leading zero; beds of a class in several rooms, classes written
// in another case or with a blank, a class whose beds are not known; both codes of three
// qualification rows, a code the form has no row for; nurses, midwives and surgeons by
// their qualification, pharmacists by their own id.
const char *const HospitalBasicDataWorkbookFixture = R"(
INSERT INTO v_rl_1_1new VALUES
  ('3171015', ' 14-05-2019 ', '  RSUD WENHAVEN  ', 'Rumah Sakit Umum', 'C', 'dr. Ratna Wulandari, Sp.PD',
   'Pemerintah Kota Wenhaven', 'Jl. Jenderal Sudirman No. 121', 'Kota Wenhaven', '02511', '0761-221100', '0761-221101',
   'rsud@wenhaven.go.id', 'rsud.wenhaven.go.id', '445/1021/DINKES', 'Wali Kota Wenhaven', 'Tetap', '2024',
   'Paripurna', 'Terakreditasi'),
  ('9999999', '01-01-2000', 'RS LAIN', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL);
INSERT INTO v_jmlbedperruangan VALUES
  ('VIP', 4), ('VIP', 2), ('I', 10), ('III', 24), ('III', 20), ('II', NULL), ('vip', 50), ('VIP ', 70), ('ICU', 6);
INSERT INTO v_rl_1_1 VALUES
  ('A9B1', 1), ('273', 2), ('273', 3), ('A9C3', 4), ('350', 5), ('350', 6), ('350', 7), ('278', 8), ('A9C5', 9),
  ('A9C5', 10), ('0016', 11), ('0016', 12), ('0031', 13), ('A8A1', 14), ('9999', 15), ('a9b6', 16);
INSERT INTO pegawai_m (id, namalengkap, objectkualifikasijurusanfk) VALUES
  (1, 'Perawat Satu', 500), (2, 'Perawat Dua', 500), (3, 'Perawat Tiga', 501), (4, 'Bidan Satu', 600),
  (5, 'dr. Bedah, Sp.B', 700), (6, 'Apoteker', 800), (7, 'Staf Umum', NULL);
INSERT INTO v_tenagakesehatankeperawatan VALUES (500), (501);
INSERT INTO v_tenagakesehatankeperawatanbidan VALUES (600);
INSERT INTO v_tenagakesehatanmedisspesialisbedah VALUES (700);
INSERT INTO v_tenagakesehatanfarmasi VALUES (6);
INSERT INTO v_tenaganonkesehatan VALUES (38);
)";

const QString HospitalBasicDataWorkbookYear = QStringLiteral("\"%1\"").arg(QDate::currentDate().year());

class HospitalBasicDataWorkbook : public WorkbookTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        installTemplate(QStringLiteral("1.1"));
    }

    void expectFilled(const QList<ExpectedCell> &expected)
    {
        expectCells(fill(HospitalBasicDataWorkbookRequest, QStringLiteral("1.1")), expected);
    }
};

} // namespace

TEST_F(HospitalBasicDataWorkbook, FillsTheHospitalsIdentityBedsAndStaffIntoACopyOfTheForm)
{
    givenRows(QString::fromUtf8(HospitalBasicDataWorkbookFixture));
    expectFilled({
        {"D7", HospitalBasicDataWorkbookYear},
        {"H10", R"("3171015")"}, {"H11", R"("14-05-2019")"}, {"H12", R"("RSUD WENHAVEN")"},
        {"H13", R"("Rumah Sakit Umum")"}, {"H14", R"("C")"}, {"H15", R"("dr. Ratna Wulandari, Sp.PD")"},
        {"H16", R"("Pemerintah Kota Wenhaven")"}, {"H17", R"("Jl. Jenderal Sudirman No. 121")"},
        {"H18", R"("Kota Wenhaven")"}, {"H19", R"("02511")"}, {"H20", R"("0761-221100")"}, {"H21", R"("0761-221101")"},
        {"H22", R"("rsud@wenhaven.go.id")"}, {"H23", R"("0761-221100")"}, {"H24", R"("rsud.wenhaven.go.id")"},
        {"H25", "null"}, {"H26", R"("0")"}, {"H27", R"("0")"}, {"H28", "null"}, {"H29", R"("445/1021/DINKES")"},
        {"H30", R"("14-05-2019")"}, {"H31", R"("Wali Kota Wenhaven")"}, {"H32", R"("Tetap")"}, {"H33", R"("2024")"},
        {"H34", R"("-")"}, {"H35", "null"}, {"H36", R"("Paripurna")"}, {"H37", R"("Terakreditasi")"},
        {"H38", R"("14-05-2019")"},
        // Beds: a class summed over its rooms, unknown beds 0, no VVIP row, other spellings passed over.
        {"H39", "\"=SUM(H40:H44)\""}, {"H40", "null"}, {"H41", "6"}, {"H42", "10"}, {"H43", "0"}, {"H44", "44"},
        // Staff: of a row's two codes, the one later in the list's order ("273" before "A9B1").
        {"H45", "\"=SUM(H46:H64)\""}, {"H46", "1"}, {"H47", "null"}, {"H48", "null"}, {"H50", "null"},
        {"H51", "1"}, {"H52", "null"}, {"H53", "2"}, {"H55", "2"}, {"H58", "1"}, {"H59", "null"}, {"H63", "1"},
        // Nurses of two qualifications, midwives, pharmacists, other staff, surgeons.
        {"H60", "3"}, {"H61", "1"}, {"H62", "1"}, {"H64", "38"}, {"H49", "1"},
        // Beside the value column nothing is written.
        {"B12", R"("3")"}, {"C12", R"("Nama Rumah Sakit")"}, {"I12", "null"},
    });
}

TEST_F(HospitalBasicDataWorkbook, LongValuesGrowTheirRowsAndPrintInsideTheirCells)
{
    // A director of 68 characters, an owner of 79, an address of 105 and a permit's signer of 74.
    givenRows(QStringLiteral(
        "INSERT INTO v_rl_1_1new VALUES ('3324011', '14-05-2019',"
        " 'RUMAH SAKIT UMUM DAERAH dr. H. SOEWONDO KABUPATEN KENDAL - PROVINSI JAWA TENGAH (BLUD)',"
        " 'Rumah Sakit Umum', 'B', 'dr. Wulan Prameswari Kusumaningtyas, Sp.A(K)., M.Kes., MARS., FISQua',"
        " 'Pemerintah Kabupaten Kendal cq. Dinas Kesehatan Kabupaten Kendal, Prov. Jateng.',"
        " 'Jl. Laut No. 21 RT 003 RW 005, Kelurahan Langenharjo, Kecamatan Kendal Kota, Kabupaten Kendal, Jateng 513',"
        " 'Kabupaten Kendal', '51314', '0294-381433', '0294-381434', 'rsud@kendalkab.go.id',"
        " 'https://rsud.kendalkab.go.id', '445/1021/DPMPTSP/2019',"
        " 'Kepala Dinas Penanaman Modal dan Pelayanan Terpadu Satu Pintu Kab. Kendal.', 'Tetap', '2029',"
        " 'Paripurna', 'Terakreditasi Paripurna');"));
    const QString workbook = fill(HospitalBasicDataWorkbookRequest, QStringLiteral("1.1"));
    expectCells(workbook, {{"H15", R"("dr. Wulan Prameswari Kusumaningtyas, Sp.A(K)., M.Kes., MARS., FISQua")"},
                           {"H32", R"("Tetap")"}});
    EXPECT_EQ(workbookPaperFaults(workbook).toStdString(), "");
}

TEST_F(HospitalBasicDataWorkbook, EmptyViewsLeaveTheirRowsAndCountNoStaffAndNullsAreEmpty)
{
    givenRows(QStringLiteral("INSERT INTO v_rl_1_1new (kdrs) VALUES ('0001');"));
    QList<ExpectedCell> expected{{"D7", HospitalBasicDataWorkbookYear}, {"H10", R"("0001")"}, {"H26", R"("0")"}, {"H34", R"("-")"}};
    for (const char *identity : {"H11", "H12", "H15", "H19", "H23", "H30", "H38"})
        expected.append(ExpectedCell{identity, R"("")"});
    for (const char *untouched : {"H40", "H41", "H42", "H43", "H44", "H46", "H51", "H57", "H59", "H63"})
        expected.append(ExpectedCell{untouched, "null"});
    for (const char *count : {"H49", "H60", "H61", "H62", "H64"})
        expected.append(ExpectedCell{count, "0"});
    expectFilled(expected);
}

TEST_F(HospitalBasicDataWorkbook, AFailureShowsOneMessageAndLeavesNoWorkbook)
{
    const struct {
        const char *what;
        const char *rows;
        bool templateThere;
        QString message;
    } cases[] = {
        {"no template", "INSERT INTO v_rl_1_1new (kdrs) VALUES ('0001');", false,
         QStringLiteral("Formulir RL 1.1.xlsx: the template is missing")},
        {"no profile row", "", true, QStringLiteral("no current row")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        database.execute(QStringLiteral("TRUNCATE v_rl_1_1new;") + QLatin1String(c.rows));
        if (!c.templateThere)
            QFile::remove(QDir(program.appDir()).filePath(QStringLiteral("Formulir RL 1.1.xlsx")));
        expectOneMessageAndNoWorkbook(HospitalBasicDataWorkbookRequest, c.message);
        installTemplate(QStringLiteral("1.1"));
    }
}
