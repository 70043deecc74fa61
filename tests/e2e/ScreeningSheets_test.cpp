// The screening and primary triage sheets, asked over the medical-record endpoint like the
// web application does, printed to each sheet's printer and read back.
#include "tests/support/AnswerSheetTest.h"

namespace {

// One document of Siti holding answers of both forms, with elements at and beyond the
// bounds of each sheet's range and the screening sheet's excluded element.
const char *const Fixture = R"(
INSERT INTO emr_t VALUES (143, 'Skrining MPP'), (160, 'Triase Primer');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES
  (10312, 'Di bawah skrining', 'textarea', 1, NULL, true),
  (10313, 'Usia lanjut', 'checkbox', 2, NULL, true),
  (10314, 'Tanggal skrining', 'datetime', 3, NULL, true),
  (10315, 'Kendala keluarga', 'checkboxtextbox', 4, NULL, true),
  (10340, 'Dikecualikan', 'textarea', 5, NULL, true),
  (102576, 'Batas skrining', 'textarea', 6, NULL, true),
  (102577, 'Di atas skrining', 'textarea', 7, NULL, true),
  (8999, 'Di bawah triase', 'textarea', 1, NULL, true),
  (9000, 'Jalan napas bebas', 'checkbox', 2, NULL, true),
  (9001, 'Waktu triase', 'datetime', 3, NULL, true),
  (9002, 'Keluhan utama', 'checkboxtextbox', 4, NULL, true),
  (16843, 'Batas triase', 'textarea', 5, NULL, true),
  (16844, 'Di atas triase', 'textarea', 6, NULL, true);
INSERT INTO emrpasiend_t VALUES
  ('s1', 'EMR-1', 143, 10312, 'SKRINING DI BAWAH', true),
  ('s2', 'EMR-1', 143, 10313, NULL, true),
  ('s3', 'EMR-1', 143, 10314, '2024-03-05 14:30:00', true),
  ('s4', 'EMR-1', 143, 10315, 'Tinggal sendiri tanpa pendamping', true),
  ('s5', 'EMR-1', 143, 10340, 'SKRINING DIKECUALIKAN', true),
  ('s6', 'EMR-1', 143, 102576, 'Rujuk ke manajer pelayanan pasien', true),
  ('s7', 'EMR-1', 143, 102577, 'SKRINING DI ATAS', true),
  ('t1', 'EMR-1', 160, 8999, 'TRIASE DI BAWAH', true),
  ('t2', 'EMR-1', 160, 9000, NULL, true),
  ('t3', 'EMR-1', 160, 9001, '2024-03-05 14:30:00', true),
  ('t4', 'EMR-1', 160, 9002, 'Nyeri dada kiri menjalar', true),
  ('t5', 'EMR-1', 160, 16843, 'Kategori merah', true),
  ('t6', 'EMR-1', 160, 16844, 'TRIASE DI ATAS', true);
)";

class ScreeningSheets : public AnswerSheetTest {
protected:
    void SetUp() override
    {
        givenAnswers(Fixture);
        usePrinterFolder(QStringLiteral("EMR-SuratPernyataanPenolakan"));
        usePrinterFolder(QStringLiteral("EMR-TriasePrimer"));
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(ScreeningSheets, EachSheetPrintsItsFormsAnswersInItsRangeOnItsPrinter)
{
    const QList<Case> cases = {
        {"cetak-emr-smpp",
         "EMR-SuratPernyataanPenolakan",
         {"SKRINING MANAJER PELAYANAN PASIEN", "00012345", "Usia lanjut V", "Tanggal skrining 05-03-2024",
          "Kendala keluarga V Tinggal sendiri tanpa pendamping", "Batas skrining Rujuk ke manajer pelayanan pasien"},
         {"SKRINING DI BAWAH", "SKRINING DIKECUALIKAN", "SKRINING DI ATAS", "Nyeri dada", "14:30"}},
        {"cetak-emr-traseprimer",
         "EMR-TriasePrimer",
         {"TRIASE PRIMER", "00012345", "Jalan napas bebas P", "Waktu triase 05-03-2024 14:30",
          "Keluhan utama V Nyeri dada kiri menjalar", "Batas triase Kategori merah"},
         {"TRIASE DI BAWAH", "TRIASE DI ATAS", "Tinggal sendiri"}},
    };
    expectSheets(cases);
    EXPECT_EQ(printedTexts(QStringLiteral("EMR-SuratPernyataanPenolakan")).size(), 1);
    EXPECT_EQ(printedTexts(QStringLiteral("EMR-TriasePrimer")).size(), 1);
}
