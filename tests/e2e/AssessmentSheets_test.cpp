// The ward medical assessment, psychiatric rating and psychiatric nursing sheets that are
// profile rows alone, asked over the medical-record endpoint and read back from their printer.
#include "tests/support/AnswerSheetTest.h"

namespace {

// One document of Siti holding answers of the five forms, with elements at and beyond the
// bounds of each sheet's range, the ward and nursing sheets' excluded elements and, on the
// nursing sheet, an element whose satuan is not 1 and a disabled element.
const char *const Fixture = R"(
INSERT INTO emr_t VALUES (113, 'Asesmen medis rawat inap'), (142, 'PANSS'), (327, 'NST'), (326, 'WISC'),
  (201, 'Keperawatan jiwa anak dan remaja');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, satuan, statusenabled) VALUES
  (14359, 'Di bawah jiwa', 'textarea', 1, NULL, '1', true),
  (14360, 'Kontak mata', 'checkbox', 2, NULL, '1', true),
  (14361, 'Jam kunjungan', 'time', 3, NULL, '1', true),
  (14362, 'Satuan lain', 'textarea', 4, NULL, '0', true),
  (14363, 'Elemen nonaktif', 'textarea', 5, NULL, '1', false),
  (15247, 'Dilewati', 'textarea', 6, NULL, '1', true),
  (16731, 'Rencana keperawatan', 'textarea', 7, NULL, '1', true),
  (16732, 'Di atas jiwa', 'textarea', 8, NULL, '1', true);
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES
  (2916, 'Di bawah ranap', 'textarea', 1, NULL, true),
  (2917, 'Sesak napas', 'checkbox', 2, NULL, true),
  (2918, 'Tanggal masuk', 'date', 3, NULL, true),
  (2967, 'Dikecualikan', 'textarea', 4, NULL, true),
  (7038, 'Rencana rawat', 'textarea', 5, NULL, true),
  (7039, 'Di atas ranap', 'textarea', 6, NULL, true),
  (10099, 'Di bawah panss', 'textarea', 1, NULL, true),
  (10100, 'Halusinasi', 'checkbox', 2, NULL, true),
  (10101, 'Waktu penilaian', 'datetime', 3, NULL, true),
  (101001, 'Di bawah wisc', 'textarea', 1, NULL, true),
  (101002, 'Tanggal tes wisc', 'datetime', 2, NULL, true),
  (101012, 'Kesimpulan wisc', 'textarea', 3, NULL, true),
  (101013, 'Konsentrasi', 'checkboxtextbox', 1, NULL, true),
  (101109, 'Kesimpulan nst', 'textarea', 2, NULL, true),
  (101110, 'Di atas nst', 'textarea', 3, NULL, true);
INSERT INTO emrpasiend_t VALUES
  ('r1', 'EMR-1', 113, 2916, 'RANAP DI BAWAH', true),
  ('r2', 'EMR-1', 113, 2917, NULL, true),
  ('r3', 'EMR-1', 113, 2918, '2024-03-05 14:30:00', true),
  ('r4', 'EMR-1', 113, 2967, 'RANAP DIKECUALIKAN', true),
  ('r5', 'EMR-1', 113, 7038, 'Observasi tanda vital tiap empat jam', true),
  ('r6', 'EMR-1', 113, 7039, 'RANAP DI ATAS', true),
  ('p1', 'EMR-1', 142, 10099, 'PANSS DI BAWAH', true),
  ('p2', 'EMR-1', 142, 10100, NULL, true),
  ('p3', 'EMR-1', 142, 10101, '2024-03-05 14:30:00', true),
  ('w1', 'EMR-1', 326, 101001, 'WISC DI BAWAH', true),
  ('w2', 'EMR-1', 326, 101002, '2024-03-06 09:00:00', true),
  ('w3', 'EMR-1', 326, 101012, 'IQ verbal 98, performa 101', true),
  ('n1', 'EMR-1', 327, 101013, 'Mampu bertahan dua puluh menit', true),
  ('n2', 'EMR-1', 327, 101109, 'Tidak tampak gangguan neurologis', true),
  ('n3', 'EMR-1', 327, 101110, 'NST DI ATAS', true),
  ('j1', 'EMR-1', 201, 14359, 'JIWA DI BAWAH', true),
  ('j2', 'EMR-1', 201, 14360, '0', true),
  ('j3', 'EMR-1', 201, 14361, '2021-03-04 07:05:00', true),
  ('j4', 'EMR-1', 201, 14362, 'JIWA SATUAN LAIN', true),
  ('j5', 'EMR-1', 201, 14363, 'Tercatat walau elemennya nonaktif', true),
  ('j6', 'EMR-1', 201, 15247, 'JIWA DILEWATI', true),
  ('j7', 'EMR-1', 201, 16731, 'Latih keterampilan sosial bersama orang tua', true),
  ('j8', 'EMR-1', 201, 16732, 'JIWA DI ATAS', true);
)";

class AssessmentSheets : public AnswerSheetTest {
protected:
    void SetUp() override
    {
        givenAnswers(Fixture);
        usePrinterFolder(QStringLiteral("EMR-SuratPernyataanPenolakan"));
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(AssessmentSheets, EachSheetPrintsItsFormsAnswersInItsRange)
{
    const QList<Case> cases = {
        {"cetak-emr-asesmen-ri",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN MEDIS RAWAT INAP", "00012345", "Sesak napas V", "Tanggal masuk 05-03-2024",
          "Rencana rawat Observasi tanda vital tiap empat jam"},
         {"RANAP DI BAWAH", "RANAP DIKECUALIKAN", "RANAP DI ATAS", "14:30", "Halusinasi", "IQ verbal"}},
        {"cetak-emr-pans",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN PANSS SINGKAT", "Halusinasi P", "Waktu penilaian 05-03-2024 14:30"},
         {"PANSS DI BAWAH", "Sesak napas", "IQ verbal", "Mampu bertahan"}},
        {"cetak-emr-hpp-wisc",
         "EMR-SuratPernyataanPenolakan",
         {"HASIL PEMERIKSAAN PSIKOLOGI WISC", "Tanggal tes wisc 06-03-2024", "Kesimpulan wisc IQ verbal 98, performa 101"},
         {"WISC DI BAWAH", "09:00", "Mampu bertahan", "Halusinasi"}},
        {"cetak-emr-hpp-nst",
         "EMR-SuratPernyataanPenolakan",
         {"HASIL PEMERIKSAAN PSIKOLOGI NST", "Konsentrasi V Mampu bertahan dua puluh menit",
          "Kesimpulan nst Tidak tampak gangguan neurologis"},
         {"NST DI ATAS", "IQ verbal", "Halusinasi"}},
        {"cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN KEPERAWATAN JIWA ANAK DAN REMAJA RAWAT JALAN", "Kontak mata P", "Jam kunjungan 07:05:00",
          "Elemen nonaktif Tercatat walau elemennya nonaktif",
          "Rencana keperawatan Latih keterampilan sosial bersama orang tua"},
         {"JIWA DI BAWAH", "JIWA SATUAN LAIN", "JIWA DILEWATI", "JIWA DI ATAS", "Halusinasi"}},
    };
    expectSheets(cases);
}
