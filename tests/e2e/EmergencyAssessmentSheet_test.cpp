// The emergency department's medical assessment sheet, asked over the medical-record endpoint
// and read back from its printer: its element table's kinds whatever the rows' types, the
// generic range by type, and every other answer passed over.
#include "tests/support/AnswerSheetTest.h"

namespace {

// Feeds one sheet with answers chosen so that each printing rule shows in the text, then compares
// that text with what must and must not appear. Many rows contradict their own type on purpose:
// 4189 is a checkbox holding a sentence, and 4193 is disabled yet still printed. Answers come from
// three forms, of which 146 and 160 reach the sheet and 113 does not. Element numbers 4823, 4824,
// 4858 and 4859 sit on both sides of the generic range's ends, so a shifted bound changes the
// output.
const char *const EmergencyAssessmentSheetFixture = R"(
INSERT INTO emr_t VALUES (146, 'Asesmen medis IGD'), (160, 'Triase primer'), (113, 'Asesmen medis rawat inap');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES
  (4189, 'Keluhan utama', 'checkbox', 1, NULL, true),
  (4193, 'Riwayat penyakit nonaktif', 'textarea', 2, NULL, false),
  (4190, 'Sadar penuh', 'checkbox', 3, NULL, true),
  (4191, 'Muntah', 'checkbox', 4, NULL, true),
  (4197, 'Kejang', 'checkbox', 5, NULL, true),
  (4201, 'Sianosis', 'checkbox', 6, NULL, true),
  (4206, 'Akral hangat', 'checkbox', 7, NULL, true),
  (4209, 'Pucat', 'checkbox', 8, NULL, true),
  (4212, 'Tanpa jawaban', 'checkbox', 9, NULL, true),
  (9044, 'Napas spontan', 'checkbox', 10, NULL, true),
  (4198, 'Nyeri dada', 'textarea', 11, NULL, true),
  (4199, 'Nyeri kepala', 'checkbox', 12, NULL, true),
  (4192, 'Waktu periksa', 'datetime', 13, NULL, true),
  (4823, 'Di bawah umum', 'textarea', 14, NULL, true),
  (4824, 'Batas bawah umum', 'textarea', 15, NULL, true),
  (4830, 'Jam tindakan', 'time', 16, NULL, true),
  (4831, 'Alergi obat', 'checkboxtextbox', 17, NULL, true),
  (4832, 'Tanggal rujukan', 'datetime', 18, NULL, true),
  (4858, 'Batas atas umum', 'textarea', 19, NULL, true),
  (4859, 'Di atas umum', 'textarea', 20, NULL, true),
  (5000, 'Lain tanpa objek', 'textarea', 21, NULL, true),
  (2931, 'Form lain', 'textarea', 22, NULL, true);
INSERT INTO emrpasiend_t VALUES
  ('e1', 'EMR-1', 146, 4189, 'Sesak napas sejak pagi', true),
  ('e2', 'EMR-1', 146, 4193, 'Hipertensi sepuluh tahun', true),
  ('e3', 'EMR-1', 146, 4190, '1', true),
  ('e4', 'EMR-1', 146, 4191, '0', true),
  ('e5', 'EMR-1', 146, 4197, '', true),
  ('e6', 'EMR-1', 146, 4201, 'ya', true),
  ('e7', 'EMR-1', 146, 4206, '1.0', true),
  ('e8', 'EMR-1', 146, 4209, NULL, true),
  ('e9', 'EMR-1', 160, 9044, '1', true),
  ('e10', 'EMR-1', 146, 4198, '', true),
  ('e11', 'EMR-1', 146, 4199, 'Berdenyut di pelipis kanan', true),
  ('e12', 'EMR-1', 146, 4192, '2021-03-04 10:20:30', true),
  ('e13', 'EMR-1', 146, 4823, 'GD DI BAWAH', true),
  ('e14', 'EMR-1', 146, 4824, 'Pasien datang diantar keluarga', true),
  ('e15', 'EMR-1', 146, 4830, '2021-03-04 07:05:09', true),
  ('e16', 'EMR-1', 146, 4831, 'Alergi metamizol', true),
  ('e17', 'EMR-1', 146, 4832, '2021-03-04 07:05:09', true),
  ('e18', 'EMR-1', 146, 4858, 'Rujuk ke ruang rawat intensif', true),
  ('e19', 'EMR-1', 146, 4859, 'GD DI ATAS', true),
  ('e20', 'EMR-1', 146, 5000, 'GD LAIN', true),
  ('e21', 'EMR-1', 113, 2931, 'GD FORM LAIN', true);
)";

class EmergencyAssessmentSheet : public AnswerSheetTest {
protected:
    void SetUp() override
    {
        givenAnswers(EmergencyAssessmentSheetFixture);
        usePrinterFolder(QStringLiteral("EMR-SuratPernyataanPenolakan"));
        DocumentTest::SetUp();
    }
};

} // namespace

// Ticks follow the value for some elements: "1" and "1.0" tick, while "0", "ya", an empty text and
// NULL do not. For 4198 and 4199 the answer's presence ticks, even when it is empty, and any text
// follows the tick.
TEST_F(EmergencyAssessmentSheet, TheElementTableWritesByKindAndTheGenericRangeByType)
{
    // The first list must appear, the second must not. The datetime of 4192 is split into a date
    // and a time under other captions, so its own caption is among the absent texts. In the
    // generic range the type decides: the same timestamp prints as 07:05:09 for the time element
    // 4830 and as 04-03-2021 for the datetime element 4832.
    expectSheets({
        {"cetak-emr-asesmen-gd",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN MEDIS GAWAT DARURAT", "00012345", "Keluhan utama Sesak napas sejak pagi",
          "Riwayat penyakit nonaktif Hipertensi sepuluh tahun", "Sadar penuh ✓", "Akral hangat ✓", "Napas spontan ✓",
          "Nyeri dada ✓", "Nyeri kepala ✓ Berdenyut di pelipis kanan", "Tanggal pemeriksaan 04 - 03 - 2021",
          "Jam pemeriksaan 10:20:30", "Batas bawah umum Pasien datang diantar keluarga", "Jam tindakan 07:05:09",
          "Alergi obat ✓ Alergi metamizol", "Tanggal rujukan 04-03-2021", "Batas atas umum Rujuk ke ruang rawat intensif"},
         {"Muntah ✓", "Kejang ✓", "Sianosis ✓", "Pucat ✓", "Tanpa jawaban", "Waktu periksa", "GD DI BAWAH", "GD DI ATAS",
          "GD LAIN", "GD FORM LAIN", "Keluhan utama ✓"}},
    });
}
